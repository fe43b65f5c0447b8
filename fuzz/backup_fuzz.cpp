// A backup file as anyone may hand one over: Restore From File reads it without harm, and
// refuses or restores it whole.
#include "fuzz_input.h"

#include "library/site_backup.h"
#include "site/site_state.h"
#include "support/fixture_template.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartCoreApplication();
    // A fresh user each time, so restored sites do not pile up over a long run.
    FixtureSite site;
    const QString file = site.folders().tempFolder + QStringLiteral("backup.zip");
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            FuzzFailure("the scratch backup cannot be written", file);
        out.write(FuzzBytes(data, size));
    }
    site::SiteState state;
    (void)library::RestoreSiteFromFile(state, site.folders(), file);
    return 0;
}
