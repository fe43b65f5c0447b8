#include "generator/menus.h"

#include "generator/edit_copies.h"
#include "generator/menu_item_visibility.h"
#include "generator/menu_styles.h"
#include "generator/template_library.h"
#include "site/html_text.h"
#include "site/text_file.h"

#include <QFileInfo>
#include <array>
#include <map>
#include <vector>

namespace generator {

namespace {

const QString CrLf = QStringLiteral("\r\n");

enum ModelPage { IndexModel = 0, AboutModel = 1, ContactModel = 2 };
constexpr std::array<const char*, 3> ModelFiles = {"index.html", "about-us.html",
                                                   "contact-us.html"};

enum SampleLabel { Home, AboutUs, PictureGallery, ContactUs };
constexpr std::array<const char*, 4> SampleLabels = {"home", "about us", "picture gallery",
                                                     "contact us"};

// The lower-cased model from the second character of its marker on; empty without the marker.
QString cutModel(const QString& model, const QString& marker) {
    const qsizetype at = model.indexOf(marker);
    if (at < 0)
        return {};
    return model.toLower().mid(at + 1);
}

// The sample item of label in the cut model: from the last copy start ending at or before
// the label up to the end of the label's item end text. Null when it is not there.
QString sampleItem(const QString& cut, SampleLabel label, const MenuStyle& style) {
    const QString needle = QLatin1String(SampleLabels[label]) + style.itemEnd;
    const qsizetype p = cut.indexOf(needle);
    if (p < 0)
        return {};
    const qsizetype from = p - style.copyStart.size() + 1;
    const qsizetype q = from < 0 ? -1 : cut.lastIndexOf(style.copyStart, from);
    if (q < 0)
        return {};
    return cut.mid(q, p + needle.size() - q);
}

QString pageItem(const QString& sample, SampleLabel label, const site::TSitePage& page,
                 const QString& separator) {
    if (sample.isNull())
        return {};
    QString item = sample;
    item.replace(QLatin1String(SampleLabels[label]), site::EscapeHtmlText(page.Label_));
    item = CrLf + item + CrLf + separator;
    const QString target = page.FileName + QStringLiteral(".html");
    for (const char* link :
         {"./", "index.php", "about-us.php", "picture-gallery.php", "contact-us.php"})
        item.replace(QLatin1String(link), target);
    return item;
}

// One page's item, and where in it the next item goes: before the item's own copy of the
// container end when it has one (a sample cut from a menu that ends inside it), else after it.
struct MenuItem {
    QString text;
    qsizetype nextAt = 0;
};

MenuItem menuItem(QString text, const QString& containerEnd) {
    const qsizetype end = text.indexOf(containerEnd, 0, Qt::CaseInsensitive);
    const qsizetype nextAt = end >= 0 ? end : text.size();
    return {std::move(text), nextAt};
}

// The items one model gives every page r, in the normal form and, for the pages in the
// middle, in the current-page form (the about-us sample).
struct ModelItems {
    std::vector<MenuItem> normal;
    std::vector<MenuItem> current;
};

ModelItems buildModelItems(const QString& cut, const MenuStyle& style,
                           const site::SiteState& state) {
    const int n = state.pageCount();
    std::array<QString, 4> samples;
    for (int l = Home; l <= ContactUs; ++l)
        samples[l] = sampleItem(cut, SampleLabel(l), style);
    ModelItems items;
    items.normal.resize(n);
    items.current.resize(n);
    for (int r = 0; r < n; ++r) {
        const QString separator = r != n - 1 ? style.separator : QString();
        const site::TSitePage& page = state.Pages[r];
        const SampleLabel normal = r == 0 ? Home : r == n - 1 ? ContactUs : PictureGallery;
        items.normal[r] =
            menuItem(pageItem(samples[normal], normal, page, separator), style.containerEnd);
        items.current[r] =
            normal == PictureGallery
                ? menuItem(pageItem(samples[AboutUs], AboutUs, page, separator), style.containerEnd)
                : items.normal[r];
    }
    return items;
}

// Inserts the items one after another, each right before the first container end after the
// previous insertion point, exactly as inserting them one by one into the page would.
QString assembleBlock(const std::vector<const MenuItem*>& items, qsizetype sizeHint) {
    QString block;
    block.reserve(sizeHint);
    qsizetype at = 0;
    for (const MenuItem* item : items) {
        if (at == block.size())
            block.append(item->text);
        else
            block.insert(at, item->text);
        at += item->nextAt;
    }
    return block;
}

// The models of one run, each read once, and the items made from them per menu style.
class MenuRun {
public:
    MenuRun(const site::SiteState& state, const QString& templateFolder, MenuRunStats& stats)
        : state_(state) {
        for (std::size_t m = 0; m < ModelFiles.size() && loaded_; ++m) {
            loaded_ = site::LoadTextFile(templateFolder + QLatin1String(ModelFiles[m]), models_[m]);
            ++stats.modelFilesRead;
        }
        mainStyle_ = MainMenuStyleNumber(models_[IndexModel]);
    }

    // A model that cannot be read would leave every page without menu items.
    const site::Result& loaded() const { return loaded_; }
    int mainStyle() const { return mainStyle_; }

    // Replaces the menu after marker in page with the items of page i.
    void rebuild(QString& page, int i, const QString& marker, const MenuStyle& style) {
        const qsizetype m = page.indexOf(marker);
        if (m < 0)
            return;
        const qsizetype s = page.indexOf(style.itemStart, m);
        const qsizetype e = page.indexOf(style.containerEnd, m);
        if (s < 0 || e < 0)
            return;
        if (s < e)
            page.remove(s, e - s);
        const qsizetype insertAt = page.indexOf(style.containerEnd, m, Qt::CaseInsensitive);
        if (insertAt < 0)
            return;

        const int n = state_.pageCount();
        const ModelPage model = i == 0 ? IndexModel : i == n - 1 ? ContactModel : AboutModel;
        const ModelItems& items = itemsFor(model, marker, style);
        std::vector<const MenuItem*> pageItems;
        pageItems.reserve(n);
        qsizetype size = 0;
        for (int r = 0; r < n; ++r) {
            const MenuItem& item = r == i ? items.current[r] : items.normal[r];
            if (item.text.isNull())
                continue;
            pageItems.push_back(&item);
            size += item.text.size();
        }
        page.insert(insertAt, assembleBlock(pageItems, size));
    }

private:
    const ModelItems& itemsFor(ModelPage model, const QString& marker, const MenuStyle& style) {
        const Key key{model, &style};
        auto found = items_.find(key);
        if (found == items_.end())
            found =
                items_
                    .emplace(key, buildModelItems(cutModel(models_[model], marker), style, state_))
                    .first;
        return found->second;
    }

    using Key = std::pair<int, const MenuStyle*>;
    const site::SiteState& state_;
    site::Result loaded_;
    std::array<QString, 3> models_;
    int mainStyle_ = 0;
    std::map<Key, ModelItems> items_;
};

// Loads every existing page file, lets edit change it, and writes back the pages whose text
// edit changed, setting their Changed: a page that comes out as it was is left alone, so the
// next publish does not send it again. Reports the first page that could not be read or
// written; a page that cannot be read is left as it is.
template <typename Edit>
site::Result editEveryPage(site::SiteState& state, const site::Folders& folders,
                           MenuRunStats& stats, const MenuProgress& progress, Edit edit) {
    site::Result result;
    const int count = state.pageCount();
    for (int i = 0; i < count; ++i) {
        if (progress)
            progress(i, count);
        const QString path = PageFilePath(folders, state.Pages[i].FileName);
        if (!QFileInfo::exists(path))
            continue;
        QString page;
        site::Result written = site::LoadTextFile(path, page);
        if (!written) {
            if (result)
                result = written;
            continue;
        }
        const QString before = page;
        edit(page, i);
        if (page == before)
            continue;
        written = site::SaveTextFile(page, path, site::WriteSync::Deferred);
        if (written) {
            state.Pages[i].Changed = true;
            ++stats.pageFilesWritten;
            stats.bytesWritten += page.size() + 2;
        } else if (result) {
            result = written;
        }
    }
    if (progress)
        progress(count, count);
    return result;
}

} // namespace

site::Result RegenerateMenus(site::SiteState& state, const site::Folders& folders,
                             MenuRunStats* stats, const MenuProgress& progress) {
    return RegenerateMenusOf(state, folders, {}, stats, progress);
}

site::Result RegenerateMenusOf(site::SiteState& state, const site::Folders& folders,
                               const QList<int>& only, MenuRunStats* stats,
                               const MenuProgress& progress) {
    QString templateFolder;
    if (const site::Result found = FindSelectedTemplateFolder(state, folders, &templateFolder);
        !found)
        return found;
    MenuRunStats localStats;
    MenuRunStats& counts = stats ? *stats : localStats;
    MenuRun run(state, templateFolder, counts);
    if (!run.loaded())
        return run.loaded();
    return editEveryPage(state, folders, counts, progress, [&](QString& page, int i) {
        if (!only.isEmpty() && !only.contains(i))
            return;
        if (run.mainStyle() != 0)
            run.rebuild(page, i, MainMenuMarker(), MainMenuStyle(run.mainStyle()));
        if (page.contains(SecondMenuMarker()))
            if (const MenuStyle* second = SecondMenuStyle(page, run.mainStyle()))
                run.rebuild(page, i, SecondMenuMarker(), *second);
        // The menus agree with the page list: hidden pages stay hidden.
        for (int k = 0; k < state.pageCount(); ++k)
            if (!state.Pages[k].ShowInMenu)
                HideMenuItem(page, state.Pages[k].Label_);
    });
}

site::Result SetMenuItemVisibility(site::SiteState& state, const site::Folders& folders, int k,
                                   bool forceHide, const MenuProgress& progress) {
    if (k < 0 || k >= state.pageCount())
        return site::Result::success();
    const QString label = state.Pages[k].Label_;
    const bool hide = forceHide || !state.Pages[k].ShowInMenu;
    MenuRunStats counts;
    return editEveryPage(state, folders, counts, progress, [&](QString& page, int) {
        if (hide)
            HideMenuItem(page, label);
        else
            ShowMenuItem(page, label);
    });
}

} // namespace generator
