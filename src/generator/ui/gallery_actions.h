#pragma once

#include "site/result.h"

#include <QObject>
#include <QString>
#include <QTimer>

class Shell;
class TemplateGalleryScreen;

// What the gallery's buttons do: Next creates the new site from the chosen template on the
// worker behind the busy card and opens its home page in the editor; Save gives the open site
// the chosen template. The editor learns of both through signals.
class GalleryActions : public QObject {
    Q_OBJECT
public:
    GalleryActions(Shell& shell, TemplateGalleryScreen& screen);

    // The name typed on the start screen for the site that Next will create. The account is
    // reset for it only when the site is created, so going back to the open site keeps its
    // account as it was.
    void PrepareNewSite(const QString& typedName);

    void CreateSiteFromTemplate();
    void ApplyTemplate();

signals:
    // The new site is made and its home page opened for editing: the editor shows it.
    void siteCreated();
    // The open site has another design: the editor shows its page afresh.
    void templateApplied();

private:
    void creationFinished(const site::Result& result);
    void Timer6Timer();

    Shell& shell_;
    TemplateGalleryScreen& screen_;
    QString typedName_;
    // End of new-site creation: the editor opens a second after the worker, with the busy
    // card up until then.
    QTimer Timer6;
};
