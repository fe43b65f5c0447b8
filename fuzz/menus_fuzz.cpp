// Menus rebuilt into page files holding any text (a page restored from a backup or fetched
// from the service may hold anything), and a menu item hidden and shown again in them.
#include "fuzz_input.h"

#include "generator/menus.h"
#include "site/windows1252.h"
#include "support/fixture_template.h"

#include <QFile>
#include <memory>

namespace {

const QStringList Files = {"index", "about-us", "contact-us"};
const QStringList Labels = {"Home", "About Us", "Contact Us"};
const QStringList SecondMenuStyles = {"", "1", "1b", "2", "2b"};

// One scratch site per menu markup, made when first needed.
FixtureSite& siteWithMenus(int mainStyle, int secondMenu) {
    static std::unique_ptr<FixtureSite> sites[4][5];
    std::unique_ptr<FixtureSite>& site = sites[mainStyle][secondMenu];
    if (!site) {
        site = std::make_unique<FixtureSite>();
        FixtureTemplateOptions options;
        options.mainStyle = mainStyle + 1;
        options.secondMenuStyle = SecondMenuStyles[secondMenu];
        site->addTemplate(1, options);
    }
    return *site;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    StartCoreApplication();
    FixtureSite& site = siteWithMenus(data[0] % 4, (data[0] >> 2) % 5);
    site::SiteState state;
    site.makeSite(state, Files, Labels);
    const QStringList pages = FuzzParts(FuzzPageText(data + 1, size - 1), int(Files.size()));
    for (qsizetype p = 0; p < Files.size(); ++p) {
        QFile file(site.folders().WorkDir() + Files[p] + QStringLiteral(".html"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            FuzzFailure("a scratch page cannot be written", file.fileName());
        file.write(site::EncodeWindows1252WithReferences(pages[p]));
    }
    state.Pages[1].ShowInMenu = data[0] & 0x40;
    (void)generator::RegenerateMenus(state, site.folders());
    (void)generator::SetMenuItemVisibility(state, site.folders(), 1, data[0] & 0x80);
    (void)generator::SetMenuItemVisibility(state, site.folders(), 1, false);
    return 0;
}
