#pragma once

#include "site/result.h"

#include <QObject>

class DialogCard;
class LinkLabel;
class QLabel;
class RowListCard;
class Shell;

// Where a person finds the library of sites, the kept versions and the one-file backups:
// on the start screen "Your Sites..." (the list of sites with Open and Delete) and "Restore From
// File..."; on the Page Manager "Back Up Site...", "Versions..." (the list of kept versions with
// Restore) and "Your Sites...". Every action calls the core operation the tavo command calls.
class SiteLibraryActions : public QObject {
    Q_OBJECT
public:
    explicit SiteLibraryActions(Shell& shell);

    void ShowSites();
    void ShowVersions();
    void BackUpSite();
    void RestoreFromFile();
    void OpenSite(int number);
    void DeleteSite(int number);
    void RestoreVersion(int number);

    RowListCard* sitesCard() const { return sitesCard_; }
    RowListCard* versionsCard() const { return versionsCard_; }
    DialogCard* deleteSiteCard() const { return deleteCard_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillSites();
    void fillVersions();
    void placeStartLinks();
    void placePageListLinks();
    // After the open site changed wholesale: the window shows it afresh.
    void showOpenSite(const site::Result& result);

    Shell& shell_;
    RowListCard* sitesCard_;
    RowListCard* versionsCard_;
    // "Delete Site": asked over the list of sites.
    DialogCard* deleteCard_;
    int deleteNumber_ = 0;
    QLabel* keptNote_;
    LinkLabel* startSites_;
    LinkLabel* startRestore_;
    LinkLabel* backUp_;
    LinkLabel* versions_;
    LinkLabel* pageListSites_;
};
