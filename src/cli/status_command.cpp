// tavo status [--json]: the stored account, own-FTP settings, design and page table.
#include "cli/cli_command.h"
#include "cli/json_text.h"

namespace {

using Field = std::pair<const char*, QString>;

// Only the names pass through JsonString here, so each value must already be JSON text. The result
// is one line, such as { "FTPPort": 21 }.
QString jsonObject(const QList<Field>& fields) {
    QStringList parts;
    for (const auto& [name, value] : fields)
        parts << JsonString(QLatin1String(name)) + QStringLiteral(": ") + value;
    return QStringLiteral("{ ") + parts.join(QStringLiteral(", ")) + QStringLiteral(" }");
}

// Values are JSON literals, so the same field lists serve both the JSON output and the plain-text
// lines.
QList<Field> accountFields(const site::TAccount& a) {
    return {{"FirstName", JsonString(a.FirstName)},
            {"LastName", JsonString(a.LastName)},
            {"Email", JsonString(a.Email)},
            {"Password", JsonString(a.Password)},
            {"UnixName", JsonString(a.UnixName)},
            {"Domain", JsonString(a.Domain)},
            {"HostingPackage", JsonString(a.HostingPackage)},
            {"TavoSiteStatus", JsonBool(a.TavoSiteStatus)},
            {"UnixCreated", JsonBool(a.UnixCreated)}};
}

QList<Field> ownFtpFields(const site::TOwnFtpSettings& f) {
    // FTPPort is written as a bare number; every other field is a JSON string.
    return {
        {"FTPHost", JsonString(f.FTPHost)},         {"FTPUsername", JsonString(f.FTPUsername)},
        {"FTPPassword", JsonString(f.FTPPassword)}, {"FTPDirectory", JsonString(f.FTPDirectory)},
        {"FTPPort", QString::number(f.FTPPort)},    {"FTPProtocol", JsonString(f.FTPProtocol)},
        {"SiteAddress", JsonString(f.SiteAddress)}};
}

QList<Field> pageFields(const site::TSitePage& p) {
    // Keys keep the record's member names as they stand, Label_ included.
    return {{"FileName", JsonString(p.FileName)},
            {"Label_", JsonString(p.Label_)},
            {"WindowTitle", JsonString(p.WindowTitle)},
            {"Description", JsonString(p.Description)},
            {"Keywords", JsonString(p.Keywords)},
            {"Heading", JsonString(p.Heading)},
            {"Text1", JsonString(p.Text1)},
            {"Text2", JsonString(p.Text2)},
            {"Text3", JsonString(p.Text3)},
            {"Text4", JsonString(p.Text4)},
            {"Text5", JsonString(p.Text5)},
            {"Text6", JsonString(p.Text6)},
            {"ShowInMenu", JsonBool(p.ShowInMenu)},
            {"IsHomePage", JsonBool(p.IsHomePage)},
            {"Changed", JsonBool(p.Changed)}};
}

// Prints the whole state as one JSON line: the account, the template index, the own-FTP settings,
// the pages array and the two folders.
void printJson(const CliContext& c) {
    QStringList pages;
    // Pages are taken by position from 0 to pageCount() - 1, so the array order matches the
    // numbering of the text form.
    for (int i = 0; i < c.state.pageCount(); ++i)
        pages << jsonObject(pageFields(c.state.Pages[i]));
    c.out << jsonObject({{"account", jsonObject(accountFields(c.state.Account))},
                         {"selectedTemplateIndex", QString::number(c.state.SelectedTemplateIndex)},
                         {"ownFtp", jsonObject(ownFtpFields(c.state.OwnFtpSettings))},
                         {"pages", QStringLiteral("[") + pages.join(QStringLiteral(", ")) +
                                       QStringLiteral("]")},
                         {"workDir", JsonString(c.folders.WorkDir())},
                         {"dataDir", JsonString(c.folders.appDataDir)}})
          << Qt::endl;
}

// Plain text: "Name: value" lines, JSON literals as values so empty texts stay visible.
void printFields(const CliContext& c, const QString& indent, const QList<Field>& fields) {
    for (const auto& [name, value] : fields)
        c.out << indent << name << ": " << value << Qt::endl;
}

// Sections are nested by indentation: two spaces for account and FTP fields, and four for each
// page's fields under its "Page i:" line.
void printText(const CliContext& c) {
    c.out << "Account:" << Qt::endl;
    printFields(c, QStringLiteral("  "), accountFields(c.state.Account));
    c.out << "SelectedTemplateIndex: " << c.state.SelectedTemplateIndex << Qt::endl;
    c.out << "Own FTP server:" << Qt::endl;
    printFields(c, QStringLiteral("  "), ownFtpFields(c.state.OwnFtpSettings));
    c.out << "Pages: " << c.state.pageCount() << Qt::endl;
    for (int i = 0; i < c.state.pageCount(); ++i) {
        // Pages are numbered from 0, the same index the loop uses.
        c.out << "  Page " << i << ":" << Qt::endl;
        printFields(c, QStringLiteral("    "), pageFields(c.state.Pages[i]));
    }
    // The text labels WorkDir and AppDataDir differ from the JSON keys workDir and dataDir.
    c.out << "WorkDir: " << c.folders.WorkDir() << Qt::endl;
    c.out << "AppDataDir: " << c.folders.appDataDir << Qt::endl;
}

// No arguments gives text and exactly "--json" gives JSON. Anything else, including --json with
// extra words, prints usage.
int runStatus(CliContext& c) {
    if (c.args.isEmpty()) {
        printText(c);
        return CliContext::Done;
    }
    if (c.args == QStringList{QStringLiteral("--json")}) {
        printJson(c);
        return CliContext::Done;
    }
    return c.usage(QStringLiteral("status [--json]"));
}

const CliCommand status("status", "status [--json]", runStatus);

} // namespace
