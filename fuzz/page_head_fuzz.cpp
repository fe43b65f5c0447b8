// The head values of any page text: read, and each written value reads back as typed.
#include "fuzz_input.h"

#include "generator/page_head.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Split at the first form feed: page text, then the value. Without a form feed the value is
    // empty.
    const QStringList parts = FuzzParts(FuzzPageText(data, size), 2);
    const QString& page = parts[0];
    const QString& value = parts[1];
    const generator::TPageHead head = generator::ReadPageHead(page);

    const QString titled = generator::WritePageTitle(page, value);
    // Only a title write that changed the page must read back as value; an unchanged page is not
    // checked.
    if (titled != page && generator::ReadPageHead(titled).WindowTitle != value)
        FuzzFailure("the title does not read back as written", value);
    for (const QString& name : {QStringLiteral("description"), QStringLiteral("keywords")}) {
        const QString written = generator::WritePageMeta(page, name, value);
        // An unchanged page means the meta was not written and is skipped.
        if (written == page)
            continue;
        const generator::TPageHead read = generator::ReadPageHead(written);
        if ((name == QLatin1String("description") ? read.Description : read.Keywords) != value)
            FuzzFailure("a meta value does not read back as written", value);
    }

    site::TSitePage record;
    record.WindowTitle = head.WindowTitle;
    record.Description = head.Description;
    record.Keywords = head.Keywords;
    (void)generator::WritePageHead(page, record);
    return 0;
}
