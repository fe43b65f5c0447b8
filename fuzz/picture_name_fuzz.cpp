// The name a picture from the computer or the web gets in the working folder, from any path
// or address: a plain file name there, or nothing.
#include "fuzz_input.h"

#include "editor/picture_local_name.h"
#include "editor/web_address.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const QString source = FuzzUtf8Text(data + 1, size - 1);
    const QString name = editor::SafePictureName(source, data[0] & 1);
    if (!name.isEmpty() && (name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.') ||
                            name.contains(QLatin1String("..")) || name.contains(QChar(0))))
        FuzzFailure("a picture name leads out of the working folder", source);
    (void)editor::WithWebScheme(source);
    return 0;
}
