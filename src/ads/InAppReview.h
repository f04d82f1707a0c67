// InAppReview: the store's rating prompt as the game asks for it. No review service exists on
// these machines yet, so a request shows nothing: it is recorded in the advert log (action
// "request", kind "review", placement the active scene's name), where tests and scenario
// reports see that the game asked.
#pragma once

namespace cs {

class InAppReview {
public:
    static constexpr const char* kKind = "review";

    static void ShowInGameRating();
};

}  // namespace cs
