#pragma once

#include <QString>
#include <atomic>
#include <functional>

namespace publish {

// How the window (or tavo) follows and steers a publish run on its worker: each step is
// reported as a line for the busy card, and a set cancel flag stops the run after the file
// being sent. Both are optional.
struct PublishControl {
    // Called on the worker thread, or on a helper of the run while the worker waits for it:
    // never from two threads at once.
    std::function<void(const QString& line)> progress;
    const std::atomic<bool>* cancel = nullptr; // owned by the caller
    // The user's yes to replacing files in the target folder that the site did not put there.
    bool replaceExisting = false;

    void report(const QString& line) const {
        if (progress)
            progress(line);
    }
    bool cancelled() const { return cancel && cancel->load(); }
};

// The busy card's lines.
QString SendingPageListLine();               // "Sending the page list"
QString ConnectingLine(const QString& host); // "Connecting to ftp.example.com"
QString UploadingLine(int number, int total, const QString& name); // "Uploading 12 of 40: a.html"
QString DeletingLine(const QString& path);                         // "Deleting old-page.html"

} // namespace publish
