/*
 * Wraps one language's Hunspell instance and converts words between QString and the byte encoding
 * named in the affix file. The constructor checks the name, finds the first folder holding both
 * files, sets up an encoder and decoder for that encoding and only then creates Hunspell. Any
 * failure leaves hunspell_ empty, and isCorrect, suggestions and addWord then do nothing.
 * AvailableLanguages lists languages by the same file pair and the same name rule.
 */
#include "editor/spell_dictionary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <hunspell.hxx>

namespace editor {

namespace {

// A language name as Hunspell files carry it: letters, digits and "_" only, so a stored
// value can never name a file outside the dictionary folder.
bool isLanguageName(const QString& language) {
    // Only ASCII letters and digits count, so letters of other scripts are refused along with any
    // path separator or dot.
    if (language.isEmpty() || language.size() > 32)
        return false;
    for (const QChar c : language)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
            return false;
    return true;
}

// The "SET" line of an affix file names the encoding of both files; ISO8859-1 without it.
QByteArray affixEncoding(const QString& affixPath) {
    QFile file(affixPath);
    // An unreadable file gives an empty encoding name rather than the default.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        // Only the first SET line counts; "SET " or "SET\t" is cut off and the rest trimmed, so
        // "SET UTF-8" gives "UTF-8".
        if (line.startsWith("SET ") || line.startsWith("SET\t"))
            return line.mid(4).trimmed();
    }
    return QByteArrayLiteral("ISO8859-1");
}

} // namespace

SpellDictionary::SpellDictionary(const QString& language, const QStringList& folders)
    : language_(language) {
    if (!isLanguageName(language))
        return;
    for (const QString& folder : folders) {
        const QString base = QDir(folder).filePath(language);
        const QString affix = base + QStringLiteral(".aff");
        const QString words = base + QStringLiteral(".dic");
        // A folder missing either file is skipped and the next one tried.
        if (!QFileInfo(affix).isFile() || !QFileInfo(words).isFile())
            continue;
        const QByteArray encoding = affixEncoding(affix);
        encoder_ = QStringEncoder(encoding.constData());
        decoder_ = QStringDecoder(encoding.constData());
        // An encoding Qt cannot handle ends the search without trying later folders.
        if (!encoder_.isValid() || !decoder_.isValid())
            return;
        // QFile::encodeName turns the paths into the file system's 8-bit form for Hunspell's
        // C-string constructor.
        hunspell_ = std::make_unique<Hunspell>(QFile::encodeName(affix).constData(),
                                               QFile::encodeName(words).constData());
        return;
    }
}

SpellDictionary::~SpellDictionary() = default;

bool SpellDictionary::encode(const QString& word, std::string* out) {
    const QByteArray bytes = encoder_.encode(word);
    // The encoder keeps no state between words, but remembers a failure.
    const bool lost = encoder_.hasError();
    // The reset clears the remembered failure so it does not mark every later word.
    encoder_.resetState();
    if (lost)
        return false;
    out->assign(bytes.constData(), std::size_t(bytes.size()));
    return true;
}

bool SpellDictionary::isCorrect(const QString& word) {
    std::string encoded;
    // Without Hunspell nothing is encoded, and a word that cannot be encoded is never correct.
    return hunspell_ && encode(word, &encoded) && hunspell_->spell(encoded);
}

QStringList SpellDictionary::suggestions(const QString& word) {
    std::string encoded;
    if (!hunspell_ || !encode(word, &encoded))
        return {};
    QStringList found;
    for (const std::string& suggestion : hunspell_->suggest(encoded)) {
        found << decoder_.decode(QByteArrayView(suggestion.data(), qsizetype(suggestion.size())));
        // Reset after each suggestion, as in encode, so one bad conversion does not carry over.
        decoder_.resetState();
    }
    return found;
}

void SpellDictionary::addWord(const QString& word) {
    std::string encoded;
    if (hunspell_ && encode(word, &encoded))
        hunspell_->add(encoded);
}

QStringList DictionaryFolders() {
    return {QStringLiteral("/usr/share/hunspell/")};
}

QStringList AvailableLanguages(const QStringList& folders) {
    QStringList languages;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        // completeBaseName keeps everything before the last dot, so "en_US.dic" gives "en_US"; a
        // name with further dots then fails isLanguageName.
        for (const QFileInfo& words : dir.entryInfoList({QStringLiteral("*.dic")}, QDir::Files)) {
            const QString language = words.completeBaseName();
            // A language found in several folders is listed once.
            if (isLanguageName(language) && dir.exists(language + QStringLiteral(".aff")) &&
                !languages.contains(language))
                languages << language;
        }
    }
    languages.sort();
    return languages;
}

} // namespace editor
