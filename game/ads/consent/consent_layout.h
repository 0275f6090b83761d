// The question whether advertisements may be personalised: a framed panel over the whole
// screen with two answers.
#pragma once

class PersonalizeQuestionsAds;

PersonalizeQuestionsAds& BuildConsentQuestion();
