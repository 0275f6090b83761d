// The player's answer to whether advertisements may be personalised, as the preferences store
// keeps it: one compact JSON record under its key.
#pragma once

struct PersonalizationAdsUserStatement {
    static constexpr const char* kKey = "PersonalizationAdsUser_Statement";

    bool PersonalizationAdsUser_Statement = false;  // answered
    bool PersonalizationAdsUser_Answer = false;     // personalised

    template <class V>
    void Fields(V& v) {
        v("PersonalizationAdsUser_Statement", PersonalizationAdsUser_Statement);
        v("PersonalizationAdsUser_Answer", PersonalizationAdsUser_Answer);
    }

    // Writes a fresh record when the store has none; a record it cannot read reads as fresh.
    static PersonalizationAdsUserStatement Load();
    void Store() const;
    // Forgets the answer: the store holds a fresh record.
    static PersonalizationAdsUserStatement Clear();
};
