/*
 * Maps SiteState to and from the flat settings store. Values are read by name through StoreFile.
 * Each save rewrites the file under a StoreLock, dropping the old lines of the names it replaces
 * and appending their new text. Page values are named by a prefix plus a decimal index. The
 * PageTextFields and PageFlagFields tables drive load, save and the drop test, so all three use
 * the same names. CheckSettingsStore reports an unreadable store, and LoadAccount then LoadSite
 * fill the state at start-up.
 */
#include "site/settings_store.h"

#include "site/design_folders.h"
#include "site/page_table.h"
#include "site/store_file.h"
#include "site/text_utils.h"

#include <charconv>
#include <optional>
#include <string>

namespace site {

namespace {

QString boolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
// Only the exact text "true" reads as true; empty text, "True" or "1" give false.
bool textBool(const QString& text) {
    return text == QLatin1String("true");
}

// Surrounding whitespace is trimmed, so " 12 " gives 12, and "-1" parses too. Empty text,
// non-numeric text or a number beyond int range gives nullopt.
std::optional<int> decimal(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

// Text that IsAllDigits rejects gives the fallback without parsing. Digit text too large for an
// int fails in decimal and gives the fallback as well.
int digitsOr(const QString& text, int fallback) {
    if (!IsAllDigits(text))
        return fallback;
    return decimal(text).value_or(fallback);
}

// The twelve text values of page i, in stored order.
struct PageTextField {
    std::string_view prefix;
    QString TSitePage::*field;
};
// Saves write each page's texts in this order, followed by its flags.
constexpr PageTextField PageTextFields[] = {
    {"Page_Label_", &TSitePage::Label_},
    {"Page_FileName_", &TSitePage::FileName},
    {"Page_WindowTitle_", &TSitePage::WindowTitle},
    {"Page_Description_", &TSitePage::Description},
    {"Page_Keywords_", &TSitePage::Keywords},
    {"Page_Heading_", &TSitePage::Heading},
    {"Page_Text1_", &TSitePage::Text1},
    {"Page_Text2_", &TSitePage::Text2},
    {"Page_Text3_", &TSitePage::Text3},
    {"Page_Text4_", &TSitePage::Text4},
    {"Page_Text5_", &TSitePage::Text5},
    {"Page_Text6_", &TSitePage::Text6},
};

struct PageFlagField {
    std::string_view prefix;
    bool TSitePage::*field;
};
// Flags are stored as the text "true" or "false" through boolText and are read back with textBool.
constexpr PageFlagField PageFlagFields[] = {
    {"Page_ShowInMenu_", &TSitePage::ShowInMenu},
    {"Page_IsHomePage_", &TSitePage::IsHomePage},
    {"Page_Changed_", &TSitePage::Changed},
};

// The name of page i's value: prefix and decimal index, built without allocating.
class IndexedName {
public:
    // The longest prefix here has 17 characters and an int needs at most 11, so 40 bytes are
    // enough. to_chars writes no terminator, which is why size_ keeps the length.
    IndexedName(std::string_view prefix, int i) {
        prefix.copy(buffer_, prefix.size());
        const auto end = std::to_chars(buffer_ + prefix.size(), buffer_ + sizeof buffer_, i).ptr;
        size_ = std::size_t(end - buffer_);
    }
    // The view points into this object's buffer. A temporary made by indexed() inside a call to
    // read or add lives until that call returns.
    operator std::string_view() const { return {buffer_, size_}; }

private:
    char buffer_[40];
    std::size_t size_;
};

IndexedName indexed(std::string_view prefix, int i) {
    return {prefix, i};
}

// A page value's name split into its prefix and index; index -1 when it is not one.
struct PageValueName {
    std::string_view prefix;
    int index = -1;
};

// The index is the text after the last underscore, and the name must begin with Page_.
// "Page_Text1_12" gives prefix "Page_Text1_" and index 12. A leading zero ("Page_Text1_012"), an
// empty tail or a tail that is not all digits gives index -1.
PageValueName splitPageValueName(std::string_view name) {
    const std::size_t underscore = name.rfind('_');
    if (name.substr(0, 5) != "Page_" || underscore == std::string_view::npos)
        return {};
    const std::string_view digits = name.substr(underscore + 1);
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0'))
        return {};
    int index = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc() || end != digits.data() + digits.size())
        return {};
    return {name.substr(0, underscore + 1), index};
}

bool isTextPrefix(std::string_view prefix) {
    for (const PageTextField& f : PageTextFields)
        if (f.prefix == prefix)
            return true;
    return false;
}

bool isFlagPrefix(std::string_view prefix) {
    for (const PageFlagField& f : PageFlagFields)
        if (f.prefix == prefix)
            return true;
    return false;
}

Result lockFailure(const Folders& folders) {
    return Result::failure(
        QStringLiteral("The settings could not be saved to %1.").arg(folders.settingsFile));
}

// A linear search over the new values. A name found here is dropped from the old lines, so it ends
// up in the file once, with its new value.
bool isOneOf(const StoreFile::NewValues& values, std::string_view name) {
    for (const auto& [written, value] : values)
        if (std::string_view(written.constData(), std::size_t(written.size())) == name)
            return true;
    return false;
}

Result saveValues(const Folders& folders, const StoreFile::NewValues& values) {
    // The lock is taken before the store is read, so no other save can land between this read and
    // the rewrite built from it.
    const StoreLock lock(folders.settingsFile);
    if (!lock.locked())
        return lockFailure(folders);
    return StoreFile(folders.settingsFile)
        .save([&values](std::string_view name) { return isOneOf(values, name); }, values);
}

// Both load passes use this, so the five names are read the same way in each.
void readAccountNames(const StoreFile& store, TAccount& account) {
    account.FirstName = store.read("FirstName");
    account.LastName = store.read("LastName");
    account.Email = store.read("Email");
    account.Password = store.read("Password");
    account.UnixName = store.read("UnixName");
}

} // namespace

Result CheckSettingsStore(const Folders& folders) {
    const StoreFile store(folders.settingsFile);
    if (!store.readResult())
        return store.readResult();
    // Every page of the table names its file: one without would be loaded as a page with no
    // file, and the next save would make the loss permanent.
    const std::optional<int> lastIndex = decimal(store.read("PageCount"));
    // An unreadable PageCount checks no page. The scan stops at PageCapacity, the number of slots
    // a load can fill.
    for (int i = 0; lastIndex && i <= *lastIndex && i < PageCapacity; ++i) {
        const QString fileName = store.read(indexed("Page_FileName_", i));
        if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) ||
            fileName == QLatin1String("..") || fileName == QLatin1String("."))
            return Result::failure(
                QStringLiteral("The settings file %1 cannot be read: page %2 of its page table "
                               "has no usable file name. Nothing has been changed: please check "
                               "the file, or move it away to start afresh.")
                    .arg(folders.settingsFile)
                    .arg(i));
    }
    return Result::success();
}

void LoadAccount(SiteState& state, const Folders& folders) {
    const StoreFile store(folders.settingsFile);
    TAccount& account = state.Account;
    readAccountNames(store, account);
    account.Domain = store.read("Domain");
    const QString package = store.read("HostingPackage");
    // Text of zero or one character counts as unset and gives "basic". LoadSite, by contrast,
    // copies HostingPackage exactly as stored.
    account.HostingPackage = package.size() > 1 ? package : QStringLiteral("basic");
    // An all-digit index too large for an int would otherwise abort start-up; it means
    // the first design, like any other unusable value.
    state.SelectedTemplateIndex = digitsOr(store.read("SelectedTemplateIndex"), 0);
    ResolveStoredTemplateFolder(store, folders, state);
    account.TavoSiteStatus = textBool(store.read("TavoSiteStatus"));
    account.UnixCreated = textBool(store.read("UnixCreated"));
}

bool LoadSite(SiteState& state, const Folders& folders) {
    const StoreFile store(folders.settingsFile);
    TOwnFtpSettings& ftp = state.OwnFtpSettings;
    ftp.FTPHost = store.read("FTPHost");
    ftp.FTPUsername = store.read("FTPUsername");
    ftp.FTPPassword = store.read("FTPPassword");
    ftp.FTPDirectory = store.read("FTPDirectory");
    // An absent or non-digit port gives 21.
    ftp.FTPPort = digitsOr(store.read("FTPPort"), 21);
    // Stores from before the protocol choice hold no value: they keep plain FTP.
    const QString protocol = store.read("FTPProtocol");
    ftp.FTPProtocol = protocol.isEmpty() ? QStringLiteral("ftp") : protocol;
    ftp.SiteAddress = store.read("SiteAddress");

    // A store with no UnixName holds no site. The FTP values stay loaded, and the account read by
    // LoadAccount is left as it was.
    if (store.read("UnixName").isEmpty())
        return false;

    TAccount& account = state.Account;
    readAccountNames(store, account);
    account.HostingPackage = store.read("HostingPackage");
    account.TavoSiteStatus = textBool(store.read("TavoSiteStatus"));
    account.UnixCreated = textBool(store.read("UnixCreated"));
    // Unlike LoadAccount, an index that does not parse ends the load with false instead of falling
    // back to 0.
    const std::optional<int> templateIndex = decimal(store.read("SelectedTemplateIndex"));
    if (!templateIndex)
        return false;
    state.SelectedTemplateIndex = *templateIndex;
    ResolveStoredTemplateFolder(store, folders, state);
    // Stores from before the choice hold none: the site follows the system's language.
    state.SiteLanguage = store.read("SiteLanguage");

    const std::optional<int> lastIndex = decimal(store.read("PageCount"));
    // Reset before the count is checked, so a store without a usable PageCount leaves -1.
    state.LastPageIndex = -1;
    if (!lastIndex)
        return false;
    // Only the selector is emptied. Each loaded page overwrites its slot, and slots past the new
    // count keep older records.
    ClearPageSelector(state);
    // PageCount holds the last index, not the count: "2" loads pages 0, 1 and 2, and "-1" loads
    // none.
    for (int i = 0; i <= *lastIndex; ++i) {
        const QString label = store.read(indexed("Page_Label_", i));
        const QString fileName = store.read(indexed("Page_FileName_", i));
        int slot = 0;
        // AppendPage refuses once PageCapacity pages are in, which ends the load with false and
        // keeps the pages read so far.
        if (!AppendPage(state, fileName, &slot))
            return false;
        state.LastPageIndex = slot;
        TSitePage& page = state.Pages[slot];
        page.Label_ = label;
        // Label_ and FileName were already read above, so the loop skips them.
        for (const PageTextField& f : PageTextFields)
            if (f.field != &TSitePage::Label_ && f.field != &TSitePage::FileName)
                page.*f.field = store.read(indexed(f.prefix, i));
        for (const PageFlagField& f : PageFlagFields)
            page.*f.field = textBool(store.read(indexed(f.prefix, i)));
    }
    return true;
}

namespace {

StoreFile::NewValues accountValues(const SiteState& state, const Folders& folders) {
    const TAccount& account = state.Account;
    // A folder number of 0 or less is written as empty text, replacing any number stored before.
    const int templateFolder = SiteTemplateFolder(state, folders);
    return {{"FirstName", account.FirstName},
            {"LastName", account.LastName},
            {"Email", account.Email},
            {"Password", account.Password},
            {"UnixName", account.UnixName},
            {"Domain", account.Domain},
            {"HostingPackage", account.HostingPackage},
            {"SelectedTemplateIndex", QString::number(state.SelectedTemplateIndex)},
            {"TemplateFolder", templateFolder > 0 ? QString::number(templateFolder) : QString()},
            {"TavoSiteStatus", boolText(account.TavoSiteStatus)},
            {"UnixCreated", boolText(account.UnixCreated)}};
}

// Writes the page table and, when account is given, the account values, in one rewrite of
// the store. The text values of the old table go; its flags stay, as nothing reads them past
// PageCount. An unreadable old count removes nothing rather than blocking every save.
Result savePageTable(const SiteState& state, const Folders& folders,
                     const StoreFile::NewValues* account) {
    const StoreLock lock(folders.settingsFile);
    if (!lock.locked())
        return lockFailure(folders);
    const StoreFile store(folders.settingsFile);
    // Read under the lock, so the drop test sees the table this rewrite replaces.
    const std::optional<int> oldLast = decimal(store.read("PageCount"));
    // count drives both the rows written and the reserve of count*15*48 bytes (12 texts and 3
    // flags per page): 10 pages reserve 7200 bytes.
    const int count = state.pageCount();

    const auto writeTable = [&](StoreValueWriter& writer) {
        if (account)
            for (const auto& [name, value] : *account)
                writer.add(std::string_view(name.constData(), std::size_t(name.size())), value);
        // An empty language is not written, but the drop test always removes the old SiteLanguage
        // line, so saving with none erases the stored choice.
        if (!state.SiteLanguage.isEmpty())
            writer.add("SiteLanguage", state.SiteLanguage);
        // Stored as the last index: three pages write 2, and no pages write -1.
        writer.add("PageCount", QString::number(count - 1));
        for (int i = 0; i < count; ++i) {
            const TSitePage& page = state.Pages[i];
            for (const PageTextField& f : PageTextFields)
                writer.add(indexed(f.prefix, i), page.*f.field);
            for (const PageFlagField& f : PageFlagFields)
                writer.add(indexed(f.prefix, i), boolText(page.*f.field));
        }
    };

    // Old texts up to the old last index are dropped. A flag, or a text past the old count, is
    // dropped only when an index below the new count rewrites it. With an old PageCount of 4 and 2
    // pages now, texts 0 to 4 and flags 0 and 1 go, and flags 2 to 4 stay. Names that fit neither
    // table are always kept.
    const auto drop = [&](std::string_view name) {
        if (name == "PageCount" || name == "SiteLanguage" || (account && isOneOf(*account, name)))
            return true;
        const PageValueName page = splitPageValueName(name);
        if (page.index < 0)
            return false;
        const bool text = isTextPrefix(page.prefix);
        if (text && oldLast && page.index <= *oldLast)
            return true;
        return page.index < count && (text || isFlagPrefix(page.prefix)); // written anew
    };
    // About a line of name and value per text, as the old table took.
    return store.save(drop, writeTable, qsizetype(count) * 15 * 48);
}

} // namespace

Result SaveAccount(const SiteState& state, const Folders& folders) {
    return saveValues(folders, accountValues(state, folders));
}

Result SavePages(const SiteState& state, const Folders& folders) {
    return savePageTable(state, folders, nullptr);
}

Result SaveAccountAndPages(const SiteState& state, const Folders& folders) {
    // Built once and passed to savePageTable, which both drops the old lines of these names and
    // writes them, in a single locked rewrite.
    const StoreFile::NewValues account = accountValues(state, folders);
    return savePageTable(state, folders, &account);
}

Result SaveOwnFtpSettings(const SiteState& state, const Folders& folders) {
    const TOwnFtpSettings& ftp = state.OwnFtpSettings;
    // Only these seven names are replaced; every other line, the page table included, is copied
    // over unchanged.
    return saveValues(folders, {{"FTPHost", ftp.FTPHost},
                                {"FTPUsername", ftp.FTPUsername},
                                {"FTPPassword", ftp.FTPPassword},
                                {"FTPDirectory", ftp.FTPDirectory},
                                {"FTPPort", QString::number(ftp.FTPPort)},
                                {"FTPProtocol", ftp.FTPProtocol},
                                {"SiteAddress", ftp.SiteAddress}});
}

Result SaveSiteLanguage(const SiteState& state, const Folders& folders) {
    return saveValues(folders, {{"SiteLanguage", state.SiteLanguage}});
}

} // namespace site
