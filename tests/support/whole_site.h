#pragma once

#include "site/site_state.h"
#include "support/temp_home.h"

#include <QString>

// What every test of a crash or a failed write checks afterwards: the site is whole.

// A site of pageCount pages made directly (far quicker than one tavo command per page): a new
// site "Big" from gallery entry 0 with pages "page-4" ... up to pageCount, menus regenerated,
// stored.
void MakeBigSite(const TempHome& home, int pageCount);

// The open site is whole: every page of the table has its file, the main menu of every
// sampled page lists the pages in table order with the labels of the shown ones, and no
// temporary file or half-swapped folder is left anywhere in the user's data folder.
void ExpectOpenSiteWhole(const TempHome& home, int sampleEvery = 1);

// Every stored site of the library has a page file for every page of its table.
void ExpectStoredSitesWhole(const TempHome& home);

// The files of folder, relative path to bytes.
QMap<QString, QByteArray> FolderBytes(const QString& folder);
