#include "pages/page_file_name.h"

#include <QRegularExpression>

namespace pages {

namespace {

constexpr char16_t Removed[] = u"~!@#$%^&*()_,./{}\\|+=[];':\"<>?";

struct Letter {
    char16_t from;
    const char* to;
};

// Lower-case letters that no accent removal turns into ASCII: Latin letters of their own,
// Cyrillic (Russian, Ukrainian, Belarusian, Serbian and Macedonian) and Greek, written as
// their common Latin transliteration. Capitals are found through their lower case.
constexpr Letter Letters[] = {
    {u'ß', "ss"}, {u'æ', "ae"}, {u'œ', "oe"}, {u'ø', "o"},  {u'ł', "l"},    {u'đ', "d"},
    {u'ð', "d"},  {u'þ', "th"}, {u'ı', "i"},  {u'ħ', "h"},  {u'ŋ', "n"},    {u'ĸ', "k"},
    {u'ſ', "s"},  {u'ŀ', "l"},  {u'а', "a"},  {u'б', "b"},  {u'в', "v"},    {u'г', "g"},
    {u'д', "d"},  {u'е', "e"},  {u'ё', "e"},  {u'ж', "zh"}, {u'з', "z"},    {u'и', "i"},
    {u'й', "y"},  {u'к', "k"},  {u'л', "l"},  {u'м', "m"},  {u'н', "n"},    {u'о', "o"},
    {u'п', "p"},  {u'р', "r"},  {u'с', "s"},  {u'т', "t"},  {u'у', "u"},    {u'ф', "f"},
    {u'х', "kh"}, {u'ц', "ts"}, {u'ч', "ch"}, {u'ш', "sh"}, {u'щ', "shch"}, {u'ъ', ""},
    {u'ы', "y"},  {u'ь', ""},   {u'э', "e"},  {u'ю', "yu"}, {u'я', "ya"},   {u'і', "i"},
    {u'ї', "yi"}, {u'є', "ye"}, {u'ґ', "g"},  {u'ў', "u"},  {u'ђ', "dj"},   {u'ј', "j"},
    {u'љ', "lj"}, {u'њ', "nj"}, {u'ћ', "c"},  {u'џ', "dz"}, {u'ѓ', "g"},    {u'ќ', "k"},
    {u'ѕ', "dz"}, {u'α', "a"},  {u'β', "v"},  {u'γ', "g"},  {u'δ', "d"},    {u'ε', "e"},
    {u'ζ', "z"},  {u'η', "i"},  {u'θ', "th"}, {u'ι', "i"},  {u'κ', "k"},    {u'λ', "l"},
    {u'μ', "m"},  {u'ν', "n"},  {u'ξ', "x"},  {u'ο', "o"},  {u'π', "p"},    {u'ρ', "r"},
    {u'σ', "s"},  {u'ς', "s"},  {u'τ', "t"},  {u'υ', "y"},  {u'φ', "f"},    {u'χ', "ch"},
    {u'ψ', "ps"}, {u'ω', "o"},
};

bool isAsciiNameCharacter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'-';
}

const char* latinOf(QChar lower) {
    for (const Letter& letter : Letters)
        if (letter.from == lower.unicode())
            return letter.to;
    return nullptr;
}

// A letter in the table, its case kept on its first Latin letter.
bool appendFromTable(QString& out, QChar c) {
    const QChar lower = c.toLower();
    const char* latin = latinOf(lower);
    if (!latin)
        return false;
    QString written = QString::fromLatin1(latin);
    if (c != lower && !written.isEmpty())
        written[0] = written[0].toUpper();
    out += written;
    return true;
}

// One character that is not ASCII: through the table, else what of its compatibility
// decomposition is ASCII ("é" is "e" and an accent, "ﬁ" is "fi"), else nothing.
void appendTransliterated(QString& out, QChar c) {
    if (appendFromTable(out, c))
        return;
    const QString decomposed = QString(c).normalized(QString::NormalizationForm_KD);
    for (const QChar part : decomposed) {
        if (isAsciiNameCharacter(part))
            out += part;
        else if (part != c)
            appendFromTable(out, part); // an accented Greek or Cyrillic letter
    }
}

} // namespace

QString CleanPageFileName(const QString& text) {
    const QStringView removed(Removed);
    QString out;
    const QString trimmed = text.trimmed();
    out.reserve(trimmed.size());
    for (const QChar c : trimmed) {
        if (removed.contains(c))
            continue;
        if (c == u' ')
            out += u'-';
        else if (isAsciiNameCharacter(c))
            out += c;
        else if (c.unicode() >= 0x80)
            appendTransliterated(out, c);
    }
    // A dash or a word of another script between two spaces leaves no run of hyphens behind.
    static const QRegularExpression hyphens(QStringLiteral("-{2,}"));
    out.replace(hyphens, QStringLiteral("-"));
    while (out.startsWith(u'-'))
        out.remove(0, 1);
    while (out.endsWith(u'-'))
        out.chop(1);
    return out;
}

bool HasLineBreak(const QString& text) {
    for (const QChar c : text)
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    return false;
}

} // namespace pages
