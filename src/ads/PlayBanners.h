// The banners while a case is decorated (a level or free style): the bottom banner would sit
// over the tools, so the scene moves it to the top a moment after it starts.
#pragma once

namespace cs {

// The top banner shows and the bottom one hides; from now on it may be hidden. Nothing
// without an advert facade.
void MoveBannerToTop();

}  // namespace cs
