#include "platform/store/BrowserStorage.h"

#include "platform/store/SettingsStore.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>

// The page's side of these lives in web/shell.js (Module.csSaveFiles, Module.csStorageProblem).
EM_JS(void, cs_save_files, (), {
    if (Module.csSaveFiles) Module.csSaveFiles();
});
EM_JS(char*, cs_storage_problem, (), {
    var why = Module.csStorageProblem || "";
    if (!why) return 0;
    var size = lengthBytesUTF8(why) + 1;
    var text = _malloc(size);
    stringToUTF8(why, text, size);
    return text;
});

// The page calls this when the browser refused to keep a copy of the data folder.
extern "C" EMSCRIPTEN_KEEPALIVE void cs_storage_failed(const char* why) {
    cs::SettingsStore::Current().ReportLostWrite(
        cs::Str("the browser did not keep the saved data (", why ? why : "no reason given", ")"));
}
#endif

namespace cs {

void KeepInBrowserStorage() {
#ifdef __EMSCRIPTEN__
    cs_save_files();
#endif
}

std::string BrowserStorageProblem() {
#ifdef __EMSCRIPTEN__
    char* why = cs_storage_problem();
    if (!why) return {};
    std::string text = why;
    std::free(why);
    return text;
#else
    return {};
#endif
}

}  // namespace cs
