/*
 * Checks and cleans the file name and label typed into a page dialog, and writes the cleaned texts
 * back into the fields. Each refusal goes through refuse, which sets focus to the field at fault
 * before returning the failure. This gives the caller both the message and the field for the
 * cursor, and resetting focus to None first means a success leaves no stale field.
 */
#include "pages/page_name_fields.h"

#include "pages/page_file_name.h"

namespace pages {

namespace {

// Working files of the program whose names a cleaned page name could take.
const QStringList ScratchNames = {QStringLiteral("uperdyup")};

site::Result refuse(PageNameFields& fields, PageNameFields::Field field, const QString& message) {
    fields.focus = field;
    return site::Result::failure(message);
}

// True when text has letters: a name of letters cleaned to nothing was written in another script.
bool hasLetters(const QString& text) {
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

} // namespace

site::Result CheckPageNameFields(const site::SiteState& state, PageNameFields& fields,
                                 int ownIndex) {
    using Field = PageNameFields::Field;
    fields.focus = Field::None;
    // Refused before cleaning, which would join the lines silently.
    if (HasLineBreak(fields.FileName))
        return refuse(fields, Field::FileName,
                      QStringLiteral("A file name cannot hold a line break."));
    if (HasLineBreak(fields.Label))
        return refuse(fields, Field::Label, QStringLiteral("A label cannot hold a line break."));
    // The typed text is kept so that an empty result can be told apart: a name whose letters the
    // cleaning removes gets the Latin-letters message, while a blank name gets the plain one.
    const QString typed = fields.FileName;
    fields.Label = fields.Label.trimmed();
    fields.FileName = CleanPageFileName(typed);
    if (fields.FileName.isEmpty() && hasLetters(typed))
        return refuse(fields, Field::FileName,
                      QStringLiteral("A file name is written with the letters A to Z, digits "
                                     "and hyphens. Please type one in Latin letters; the "
                                     "label can be in any language."));
    if (fields.FileName.isEmpty())
        return refuse(fields, Field::FileName, QStringLiteral("You must enter a file name."));
    if (fields.Label.isEmpty())
        return refuse(fields, Field::Label, QStringLiteral("You must enter a label."));
    // Letter case is ignored, and the page at ownIndex is skipped so a rename may keep its own
    // name.
    for (int i = 0; i < state.pageCount(); ++i)
        if (i != ownIndex &&
            state.PageSelector.at(i).compare(fields.FileName, Qt::CaseInsensitive) == 0)
            return refuse(fields, Field::FileName,
                          QStringLiteral("A page with the file name \"%1\" already exists. "
                                         "Please choose another file name.")
                              .arg(fields.FileName));
    // The check comes after cleaning, so any typed form that cleans to a scratch name is caught
    // too.
    if (ScratchNames.contains(fields.FileName, Qt::CaseInsensitive))
        return refuse(fields, Field::FileName,
                      QStringLiteral("The file name \"%1\" is used by the program itself. "
                                     "Please choose another file name.")
                          .arg(fields.FileName));
    return site::Result::success();
}

} // namespace pages
