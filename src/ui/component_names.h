/*
 * Gathers the objectName strings of the window's widgets in one namespace, so the code that names
 * a widget and the tests that look it up share one constant. Each fixed name is an inline const
 * QString whose text spells its own identifier, and as an inline variable it is one object in
 * every translation unit. Names for repeated items (gallery designs, page-list rows, card parts,
 * header steps) come from small functions that put an index or a card name into a pattern. The
 * gallery and page-row patterns start with an underscore, which no fixed name does, so they cannot
 * equal a fixed name.
 */
#pragma once

#include <QString>

// The names of the window's components (their objectName), shared by the screens that name
// them and the tests that find them: a misspelt name does not compile.

namespace component {

inline const QString AccountHeading = QStringLiteral("AccountHeading");
inline const QString AccountReset = QStringLiteral("AccountReset");
inline const QString AccountRow = QStringLiteral("AccountRow");
inline const QString AccountSubtitle = QStringLiteral("AccountSubtitle");
inline const QString AltTextCard = QStringLiteral("AltTextCard");
inline const QString AltTextEdit = QStringLiteral("AltTextEdit");
inline const QString AltTextOk = QStringLiteral("AltTextOk");
inline const QString AltTextSkip = QStringLiteral("AltTextSkip");
inline const QString BackUpSiteLink = QStringLiteral("BackUpSiteLink");
inline const QString BorderBottom = QStringLiteral("BorderBottom");
inline const QString BorderLeft = QStringLiteral("BorderLeft");
inline const QString BorderRight = QStringLiteral("BorderRight");
inline const QString BorderTop = QStringLiteral("BorderTop");
// BusyCard gives these five names to its animation, Cancel button, caption, card picture and
// progress line, in that order here.
inline const QString BusyAnimation = QStringLiteral("BusyAnimation");
inline const QString BusyCancel = QStringLiteral("BusyCancel");
inline const QString BusyCaption = QStringLiteral("BusyCaption");
// This constant has the same spelling as the class BusyCard, so code inside that class must write
// it as component::BusyCard.
inline const QString BusyCard = QStringLiteral("BusyCard");
inline const QString BusyProgress = QStringLiteral("BusyProgress");
// The numbered names have gaps, for example ComboBox3 with no ComboBox2. Only a name listed here
// can be referred to through this namespace.
inline const QString CheckBox1 = QStringLiteral("CheckBox1");
inline const QString CheckBox2 = QStringLiteral("CheckBox2");
inline const QString CheckBox3 = QStringLiteral("CheckBox3");
inline const QString CheckBox4 = QStringLiteral("CheckBox4");
inline const QString ChooseSiteIcon = QStringLiteral("ChooseSiteIcon");
inline const QString ComboBox1 = QStringLiteral("ComboBox1");
inline const QString ComboBox3 = QStringLiteral("ComboBox3");
inline const QString ComboBox4 = QStringLiteral("ComboBox4");
inline const QString ComboBox5 = QStringLiteral("ComboBox5");
inline const QString ComboBox6 = QStringLiteral("ComboBox6");
inline const QString DeletePageCard = QStringLiteral("DeletePageCard");
inline const QString DeleteSiteCard = QStringLiteral("DeleteSiteCard");
inline const QString DiscardRegionCard = QStringLiteral("DiscardRegionCard");
inline const QString DragImage = QStringLiteral("DragImage");
inline const QString DropPlaceholder = QStringLiteral("DropPlaceholder");
inline const QString Edit1 = QStringLiteral("Edit1");
inline const QString Edit5 = QStringLiteral("Edit5");
inline const QString Edit6 = QStringLiteral("Edit6");
inline const QString Edit7 = QStringLiteral("Edit7");
inline const QString Edit8 = QStringLiteral("Edit8");
inline const QString Edit9 = QStringLiteral("Edit9");
inline const QString Edit10 = QStringLiteral("Edit10");
inline const QString Edit14 = QStringLiteral("Edit14");
inline const QString Edit15 = QStringLiteral("Edit15");
inline const QString Edit16 = QStringLiteral("Edit16");
inline const QString Edit17 = QStringLiteral("Edit17");
inline const QString Edit18 = QStringLiteral("Edit18");
inline const QString Edit19 = QStringLiteral("Edit19");
inline const QString Edit20 = QStringLiteral("Edit20");
inline const QString Edit21 = QStringLiteral("Edit21");
inline const QString Edit22 = QStringLiteral("Edit22");
inline const QString Edit23 = QStringLiteral("Edit23");
inline const QString Edit24 = QStringLiteral("Edit24");
inline const QString Edit25 = QStringLiteral("Edit25");
inline const QString Edit27 = QStringLiteral("Edit27");
inline const QString Form3 = QStringLiteral("Form3");
inline const QString GalleryContent = QStringLiteral("GalleryContent");
inline const QString GalleryHeading = QStringLiteral("GalleryHeading");
inline const QString GalleryViewport = QStringLiteral("GalleryViewport");
inline const QString GrowTimer = QStringLiteral("GrowTimer");
inline const QString HoverTick = QStringLiteral("HoverTick");
inline const QString Image1 = QStringLiteral("Image1");
inline const QString Image2 = QStringLiteral("Image2");
inline const QString Image3 = QStringLiteral("Image3");
inline const QString Image4_ = QStringLiteral("Image4_");
inline const QString Image5_ = QStringLiteral("Image5_");
inline const QString Image6_ = QStringLiteral("Image6_");
inline const QString Image7_ = QStringLiteral("Image7_");
inline const QString Image8_ = QStringLiteral("Image8_");
inline const QString Image9_ = QStringLiteral("Image9_");
inline const QString Image10_ = QStringLiteral("Image10_");
inline const QString Image11_ = QStringLiteral("Image11_");
inline const QString Image12_ = QStringLiteral("Image12_");
inline const QString Image13_ = QStringLiteral("Image13_");
// Several numbers have two names, with and without a trailing underscore: Image14 and Image14_,
// and likewise 15 to 18 and 20. These are different strings, so a lookup by one never finds a
// widget named with the other.
inline const QString Image14_ = QStringLiteral("Image14_");
inline const QString Image14 = QStringLiteral("Image14");
inline const QString Image15 = QStringLiteral("Image15");
inline const QString Image15_ = QStringLiteral("Image15_");
inline const QString Image16_ = QStringLiteral("Image16_");
inline const QString Image17_ = QStringLiteral("Image17_");
inline const QString Image18_ = QStringLiteral("Image18_");
inline const QString Image16 = QStringLiteral("Image16");
inline const QString Image17 = QStringLiteral("Image17");
inline const QString Image18 = QStringLiteral("Image18");
inline const QString Image19_ = QStringLiteral("Image19_");
inline const QString Image20_ = QStringLiteral("Image20_");
inline const QString Image21_ = QStringLiteral("Image21_");
inline const QString Image20 = QStringLiteral("Image20");
// An objectName lookup compares the whole string, so a search for Image20 finds neither
// Image20Left nor Image20Right. Image115Caption and Image115Shadow work the same way with
// Image115.
inline const QString Image20Left = QStringLiteral("Image20Left");
inline const QString Image20Right = QStringLiteral("Image20Right");
inline const QString Image27_ = QStringLiteral("Image27_");
inline const QString Image29 = QStringLiteral("Image29");
inline const QString Image31 = QStringLiteral("Image31");
inline const QString Image35 = QStringLiteral("Image35");
inline const QString Image38 = QStringLiteral("Image38");
inline const QString Image39 = QStringLiteral("Image39");
inline const QString Image43 = QStringLiteral("Image43");
inline const QString Image45 = QStringLiteral("Image45");
inline const QString Image48 = QStringLiteral("Image48");
inline const QString Image49 = QStringLiteral("Image49");
inline const QString Image50 = QStringLiteral("Image50");
inline const QString Image51 = QStringLiteral("Image51");
inline const QString Image52 = QStringLiteral("Image52");
inline const QString Image54 = QStringLiteral("Image54");
inline const QString Image55 = QStringLiteral("Image55");
inline const QString Image60 = QStringLiteral("Image60");
inline const QString Image61 = QStringLiteral("Image61");
inline const QString Image75 = QStringLiteral("Image75");
inline const QString Image107 = QStringLiteral("Image107");
inline const QString Image111 = QStringLiteral("Image111");
inline const QString Image114 = QStringLiteral("Image114");
inline const QString Image115 = QStringLiteral("Image115");
inline const QString Image115Caption = QStringLiteral("Image115Caption");
inline const QString Image115Shadow = QStringLiteral("Image115Shadow");
inline const QString Image120 = QStringLiteral("Image120");
inline const QString Image122 = QStringLiteral("Image122");
inline const QString KeptChangesCard = QStringLiteral("KeptChangesCard");
inline const QString KeptSiteNote = QStringLiteral("KeptSiteNote");
inline const QString Label1 = QStringLiteral("Label1");
inline const QString Label2 = QStringLiteral("Label2");
inline const QString Label11 = QStringLiteral("Label11");
inline const QString Label120 = QStringLiteral("Label120");
inline const QString Label121 = QStringLiteral("Label121");
inline const QString Label122 = QStringLiteral("Label122");
inline const QString Label131 = QStringLiteral("Label131");
inline const QString Label137 = QStringLiteral("Label137");
inline const QString Label138 = QStringLiteral("Label138");
inline const QString Label139 = QStringLiteral("Label139");
inline const QString Label147 = QStringLiteral("Label147");
inline const QString Label148 = QStringLiteral("Label148");
inline const QString Label149 = QStringLiteral("Label149");
inline const QString Label160 = QStringLiteral("Label160");
inline const QString Logo = QStringLiteral("Logo");
inline const QString Memo3 = QStringLiteral("Memo3");
inline const QString MessageBox = QStringLiteral("MessageBox");
inline const QString MessageLabel = QStringLiteral("MessageLabel");
inline const QString OverlayLayer = QStringLiteral("OverlayLayer");
inline const QString PageDescription = QStringLiteral("PageDescription");
inline const QString PageFileName = QStringLiteral("PageFileName");
inline const QString PageKeywords = QStringLiteral("PageKeywords");
inline const QString PageLabel = QStringLiteral("PageLabel");
inline const QString PageListHeading = QStringLiteral("PageListHeading");
inline const QString PageListHint = QStringLiteral("PageListHint");
inline const QString PageListSitesLink = QStringLiteral("PageListSitesLink");
inline const QString PageNameCard = QStringLiteral("PageNameCard");
inline const QString PagePropertiesCard = QStringLiteral("PagePropertiesCard");
inline const QString PageRows = QStringLiteral("PageRows");
inline const QString PageWindowTitle = QStringLiteral("PageWindowTitle");
inline const QString Panel1 = QStringLiteral("Panel1");
inline const QString Panel2 = QStringLiteral("Panel2");
inline const QString Panel5 = QStringLiteral("Panel5");
inline const QString Panel7 = QStringLiteral("Panel7");
inline const QString Panel10 = QStringLiteral("Panel10");
inline const QString Panel11 = QStringLiteral("Panel11");
inline const QString Panel14 = QStringLiteral("Panel14");
inline const QString Panel22 = QStringLiteral("Panel22");
inline const QString Panel23 = QStringLiteral("Panel23");
inline const QString Panel24 = QStringLiteral("Panel24");
inline const QString Panel25 = QStringLiteral("Panel25");
inline const QString Panel26 = QStringLiteral("Panel26");
inline const QString Panel30 = QStringLiteral("Panel30");
inline const QString Panel33 = QStringLiteral("Panel33");
inline const QString PasswordStrength = QStringLiteral("PasswordStrength");
inline const QString PasswordStrengthCaption = QStringLiteral("PasswordStrengthCaption");
inline const QString PictureLoading = QStringLiteral("PictureLoading");
inline const QString PlainFtpWarning = QStringLiteral("PlainFtpWarning");
inline const QString PreviewBackArrow = QStringLiteral("PreviewBackArrow");
inline const QString PreviewBackLink = QStringLiteral("PreviewBackLink");
inline const QString PreviewBar = QStringLiteral("PreviewBar");
inline const QString PreviewBrowserArea = QStringLiteral("PreviewBrowserArea");
inline const QString PreviewWidth = QStringLiteral("PreviewWidth");
inline const QString ProtocolChoice = QStringLiteral("ProtocolChoice");
inline const QString PublishCheckCard = QStringLiteral("PublishCheckCard");
inline const QString PublishHeading = QStringLiteral("PublishHeading");
inline const QString PublishLink = QStringLiteral("PublishLink");
inline const QString PublishReportCard = QStringLiteral("PublishReportCard");
inline const QString PublishSubtitle = QStringLiteral("PublishSubtitle");
inline const QString PublishedAddress = QStringLiteral("PublishedAddress");
inline const QString PublishedAddressIcon = QStringLiteral("PublishedAddressIcon");
inline const QString PublishedClose = QStringLiteral("PublishedClose");
inline const QString PublishedDetails = QStringLiteral("PublishedDetails");
inline const QString PublishedPanel = QStringLiteral("PublishedPanel");
inline const QString PublishedTitle = QStringLiteral("PublishedTitle");
inline const QString RadioButton8 = QStringLiteral("RadioButton8");
inline const QString RadioButton9 = QStringLiteral("RadioButton9");
inline const QString ResizeGrip = QStringLiteral("ResizeGrip");
inline const QString RichViewEdit1 = QStringLiteral("RichViewEdit1");
inline const QString SavePageCard = QStringLiteral("SavePageCard");
inline const QString SaveStatus = QStringLiteral("SaveStatus");
inline const QString ScrollBox1 = QStringLiteral("ScrollBox1");
inline const QString ScrollBox2 = QStringLiteral("ScrollBox2");
inline const QString ScrollBox3 = QStringLiteral("ScrollBox3");
inline const QString ScrollBox5 = QStringLiteral("ScrollBox5");
inline const QString SelectionTick = QStringLiteral("SelectionTick");
inline const QString SiteAddress = QStringLiteral("SiteAddress");
inline const QString SiteAddressError = QStringLiteral("SiteAddressError");
inline const QString SiteDomainLabel = QStringLiteral("SiteDomainLabel");
inline const QString SiteIconPreview = QStringLiteral("SiteIconPreview");
inline const QString SiteLoginBox = QStringLiteral("SiteLoginBox");
inline const QString SitesCard = QStringLiteral("SitesCard");
inline const QString SpellingLanguage = QStringLiteral("SpellingLanguage");
inline const QString SpellingLanguageBox = QStringLiteral("SpellingLanguageBox");
inline const QString SpellingMenu = QStringLiteral("SpellingMenu");
inline const QString SpinEdit1 = QStringLiteral("SpinEdit1");
inline const QString SpinEdit2 = QStringLiteral("SpinEdit2");
inline const QString StartBanner1 = QStringLiteral("StartBanner1");
inline const QString StartBanner2 = QStringLiteral("StartBanner2");
inline const QString StartPicture = QStringLiteral("StartPicture");
inline const QString StartRestoreLink = QStringLiteral("StartRestoreLink");
inline const QString StartSitesLink = QStringLiteral("StartSitesLink");
inline const QString TForm1 = QStringLiteral("TForm1");
inline const QString TForm2 = QStringLiteral("TForm2");
inline const QString TFormSplash = QStringLiteral("TFormSplash");
inline const QString TestConnection = QStringLiteral("TestConnection");
inline const QString ThisPageLink = QStringLiteral("ThisPageLink");
inline const QString ThisPageMenu = QStringLiteral("ThisPageMenu");
inline const QString Timer1 = QStringLiteral("Timer1");
inline const QString Timer2 = QStringLiteral("Timer2");
inline const QString Timer3 = QStringLiteral("Timer3");
inline const QString Timer6 = QStringLiteral("Timer6");
inline const QString Timer7 = QStringLiteral("Timer7");
inline const QString Timer9 = QStringLiteral("Timer9");
inline const QString Timer10 = QStringLiteral("Timer10");
inline const QString Timer12 = QStringLiteral("Timer12");
inline const QString TimerSplash = QStringLiteral("TimerSplash");
inline const QString TitleArea = QStringLiteral("TitleArea");
inline const QString UpgradeInvitation = QStringLiteral("UpgradeInvitation");
inline const QString UpgradeLink = QStringLiteral("UpgradeLink");
inline const QString UseInitials = QStringLiteral("UseInitials");
inline const QString VersionsCard = QStringLiteral("VersionsCard");
inline const QString VersionsLink = QStringLiteral("VersionsLink");
inline const QString WebBrowser1 = QStringLiteral("WebBrowser1");
inline const QString WebBrowser3 = QStringLiteral("WebBrowser3");
// The rounded corners of the window frame: top left, top right, bottom left, bottom right.
inline const QString corner_tl = QStringLiteral("corner_tl");
inline const QString corner_tr = QStringLiteral("corner_tr");
inline const QString corner_bl = QStringLiteral("corner_bl");
inline const QString corner_br = QStringLiteral("corner_br");

// The template gallery's k-th design: its thumbnail, its reflection and its frame.
inline QString GalleryThumbnail(int k) {
    // QString::arg writes k in decimal. For k = 3 the thumbnail is "_3", the reflection "_r3" and
    // the frame "_3_2".
    return QStringLiteral("_%1").arg(k);
}
inline QString GalleryReflection(int k) {
    return QStringLiteral("_r%1").arg(k);
}
inline QString GalleryFrame(int k) {
    // The "_2" after the index keeps the names apart: "_12" is design 12's thumbnail, while "_1_2"
    // is design 1's frame.
    return QStringLiteral("_%1_2").arg(k);
}

// The header's n-th step picture (1 to 3).
inline QString StepPicture(int n) {
    // StepPicture(2) gives "StepPicture2". Nothing here limits n, so any int gives a name.
    return QStringLiteral("StepPicture%1").arg(n);
}

// The controls of the page list's i-th row.
inline QString PageRowPicture(int i) {
    // For row i = 4 the picture is "_pm_4", the label "_pml_4", the file name "_pml2_4" and the
    // handle "_pm2_4". The label and file-name patterns differ in where the 2 and the underscore
    // fall, so the two never collide.
    return QStringLiteral("_pm_%1").arg(i);
}
inline QString PageRowLabel(int i) {
    return QStringLiteral("_pml_%1").arg(i);
}
inline QString PageRowFileName(int i) {
    return QStringLiteral("_pml2_%1").arg(i);
}
inline QString PageRowHandle(int i) {
    return QStringLiteral("_pm2_%1").arg(i);
}
inline QString PageRowShownTick(int i) {
    // Row 1's shown tick is "_tick_a1" and row 12's is "_tick_a12". The "_2" suffix goes after the
    // index, so row 1's hidden tick, "_tick_a1_2", matches neither of them.
    return QStringLiteral("_tick_a%1").arg(i);
}
inline QString PageRowHiddenTick(int i) {
    return QStringLiteral("_tick_a%1_2").arg(i);
}
// For row i = 4 the row's edit, rename and delete controls are "_edit_4", "_rename_4" and
// "_delete_4".
inline QString PageRowEdit(int i) {
    return QStringLiteral("_edit_%1").arg(i);
}
inline QString PageRowRename(int i) {
    return QStringLiteral("_rename_%1").arg(i);
}
inline QString PageRowDelete(int i) {
    return QStringLiteral("_delete_%1").arg(i);
}

// The parts of a card named `card`: its sentence and its n-th row (from 0).
inline QString CardSentence(const QString& card) {
    // CardSentence(component::SitesCard) gives "SitesCardSentence".
    return card + QStringLiteral("Sentence");
}
inline QString CardRow(const QString& card, int n) {
    // CardRow(component::SitesCard, 0) gives "SitesCardRow0". DialogCard names its title and
    // fields area the same way, by appending "Title" and "Fields" to its own objectName.
    return card + QStringLiteral("Row%1").arg(n);
}

} // namespace component
