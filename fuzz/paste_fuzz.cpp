// HTML from the clipboard, as any program or web page may put it there, made clean.
#include "fuzz_input.h"

#include "editor/paste.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartGuiApplication();
    static QTemporaryDir base;
    const QString clean = editor::CleanPastedHtml(FuzzUtf8Text(data, size), base.path() + u'/');
    // What paste cleaning gives is clean already.
    (void)editor::CleanPastedHtml(clean, base.path() + u'/');
    return 0;
}
