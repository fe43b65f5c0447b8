/*
 * Shows the site's spelling language as a captioned combo and stores the user's choice. Fill lists
 * the dictionaries found in the dictionary folders, each by its display name with its language
 * string as item data, and selects the site's language. choose stores a picked language and then
 * calls chosen_, or, if storing fails, refills the list and shows the error.
 */
#include "editor/ui/spelling_language_box.h"

#include "editor/site_language.h"
#include "editor/spell_dictionary.h"
#include "ui/component_names.h"
#include "ui/shell.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

SpellingLanguageBox::SpellingLanguageBox(Shell& shell, std::function<void()> chosen,
                                         QWidget* parent)
    : QWidget(parent), shell_(shell), chosen_(std::move(chosen)), combo_(new QComboBox(this)) {
    setObjectName(component::SpellingLanguageBox);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(QStringLiteral("Spelling:"), this);
    caption->setBuddy(combo_);
    layout->addWidget(caption);
    layout->addWidget(combo_);
    combo_->setObjectName(component::SpellingLanguage);
    combo_->setAccessibleName(QStringLiteral("Spelling language"));
    combo_->setToolTip(QStringLiteral("The language your site is written in, for the spell "
                                      "checking"));
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // activated fires only for the user's choice, not for Fill's setCurrentIndex.
    connect(combo_, &QComboBox::activated, this, &SpellingLanguageBox::choose);
}

void SpellingLanguageBox::Fill() {
    const QStringList available = editor::AvailableLanguages(editor::DictionaryFolders());
    const QString current = editor::SiteLanguageOf(shell_.state(), available);
    combo_->clear();
    for (const QString& language : available)
        combo_->addItem(editor::LanguageDisplayName(language), language);
    // indexOf gives -1 when the site's language is not in the list, and then no entry is shown.
    combo_->setCurrentIndex(int(available.indexOf(current)));
    setVisible(!available.isEmpty());
    adjustSize();
}

void SpellingLanguageBox::choose(int index) {
    const QString language = combo_->itemData(index).toString();
    const site::Result set =
        editor::SetSiteLanguage(shell_.state(), shell_.folders(), language,
                                editor::AvailableLanguages(editor::DictionaryFolders()));
    if (!set) {
        // The choice was not stored, so refilling puts the combo back on the site's language.
        Fill();
        shell_.ShowError(set.message);
        return;
    }
    if (chosen_)
        chosen_();
}
