// The tutorial's own canvas above the main screen: the dimming mask and the message bubble,
// hidden until a message shows, and the pointing hand.
#pragma once

class Tutorial;

Tutorial& BuildTutorial();
