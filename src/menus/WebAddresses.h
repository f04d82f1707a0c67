// The game's own pages the menus open: its store page (rate us) and its privacy policy.
#pragma once

namespace cs {

inline constexpr const char* kStorePageUrl = "https://casestudio.example/store";
inline constexpr const char* kPrivacyPolicyUrl = "https://casestudio.example/privacy";

}  // namespace cs
