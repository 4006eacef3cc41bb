// The model editor: its controls, layout and life cycle, the tree and what
// showing a model or a row puts on screen. The commands are in
// frmnewtulosjatase_commands.cpp, the account list and the formula editor
// in frmnewtulosjatase_accounts.cpp.

#include "statement_models/frmnewtulosjatase.h"

#include "core/dbc.h"
#include "core/globals.h"
#include "core/ui/helpers.h"
#include "core/ui/translator.h"
#include "platform/sys/mousecursor.h"
#include "platform/sys/popuphook.h"
#include "platform/ui/controls.h"
#include "platform/ui/events.h"
#include "platform/ui/twips.h"
#include "reportctl/reportglobals.h"
#include "statement_models/mallipuu.h"

#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDrag>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace statement_models {

namespace {

// MIME type that carries a dragged node's key as UTF-8; the tree accepts a drag only when it comes
// from the tree itself and carries this type.
const char* const kDragFormat = "application/x-kolvio-mallirivi";
// Each node keeps its key in column 0 under this role: "ma" and the model's id for a model, "mr"
// and the row's id for a row, and an empty key for the two roots.
constexpr int kKeyRole = Qt::UserRole;

// The client area at the window's opening, in twips: room for the model
// names of the tree and for some ten rows of the account list.
constexpr int kClientWidth = 15600;
constexpr int kClientHeight = 9600;
// The narrowest the tree may become, and the progress bar's width.
constexpr int kTreeMinWidth = 2835;
constexpr int kBarWidth = 315;

using ui::named;

}  // namespace

// ================================================================ the tree

MalliTree::MalliTree(QWidget* parent) : QTreeWidget(parent) {
    // One column with no header, so each node shows only its text.
    setHeaderHidden(true);
    setColumnCount(1);
    // Single selection makes the current item the one node the window acts on.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    // Qt draws no drop marker; the window marks the target itself through setDropHighlight.
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    // Each callback is optional: when the window has set none, the event does nothing beyond Qt's
    // own handling.
    connect(this, &QTreeWidget::itemClicked, this, [this] {
        if (onNodeClick) onNodeClick();
    });
}

// At most one item is highlighted at a time. Setting the same item again returns at once. The
// previous item loses its background by getting an empty QVariant, so it falls back to the
// palette. Passing null only clears the highlight. An item must lose the highlight before it is
// deleted, which removeNode and FillModelTree take care of.
void MalliTree::setDropHighlight(QTreeWidgetItem* item) {
    if (item == dropHighlight_) return;
    if (dropHighlight_) dropHighlight_->setData(0, Qt::BackgroundRole, QVariant());
    dropHighlight_ = item;
    if (item) item->setBackground(0, palette().brush(QPalette::Highlight));
}

void MalliTree::mousePressEvent(QMouseEvent* event) {
    // The window hears of the press before the base class moves the selection or starts a drag, so
    // its handler can store pending edits while the old node is still current.
    if (onMouseDown) onMouseDown(event->position().toPoint());
    QTreeWidget::mousePressEvent(event);
}

void MalliTree::keyPressEvent(QKeyEvent* event) {
    // Return and Enter act as a click on the current node. They are consumed, so the base class
    // never sees them.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        if (onNodeClick) onNodeClick();
        return;
    }
    // For other keys the base class handles navigation. The window is told only when the current
    // item changed, so arrow keys show the node they reach and keys that move nothing read nothing
    // again.
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    if (currentItem() != before && onNodeClick) onNodeClick();
}

// Replaces Qt's own drag. onStartDrag lets the window choose dragKey_, and DragNode resolves that
// key. When it resolves to no node, no drag starts, but onCompleteDrag still runs. exec blocks
// until the drop or the cancel.
void MalliTree::startDrag(Qt::DropActions) {
    if (onStartDrag) onStartDrag();
    // qobject_cast yields null when the top-level window is not this form, and then no drag
    // starts.
    auto* window = qobject_cast<frmNewTulosJaTase*>(this->window());
    if (window && window->DragNode()) {
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setData(QString::fromLatin1(kDragFormat), frmNewTulosJaTase::KeyOf(window->DragNode()).toUtf8());
        drag->setMimeData(data);
        drag->exec(Qt::MoveAction);
    }
    if (onCompleteDrag) onCompleteDrag();
}

void MalliTree::dragEnterEvent(QDragEnterEvent* event) {
    // Drags from other widgets or other applications, or ones without the key format, are refused
    // here.
    if (event->source() == this && event->mimeData()->hasFormat(QString::fromLatin1(kDragFormat)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MalliTree::dragMoveEvent(QDragMoveEvent* event) {
    // Every position over the tree is accepted. The position goes to the window, which decides
    // what to highlight and what a drop there means.
    if (event->source() != this) {
        event->ignore();
        return;
    }
    if (onDragOver) onDragOver(event->position().toPoint());
    event->acceptProposedAction();
}

void MalliTree::dropEvent(QDropEvent* event) {
    if (event->source() != this) {
        event->ignore();
        return;
    }
    // The window moves the row and the nodes itself.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    // The drop position is not passed on; the window already has it from the last onDragOver.
    if (onDrop) onDrop();
}

// ================================================================ construction

frmNewTulosJaTase::frmNewTulosJaTase() : ui::Form(QStringLiteral("frmNewTulosJaTase")) {
    setWindowTitle(QStringLiteral("Tuloslaskelma ja tase"));
    // Both records exist from the start, marked empty, because the edit and check-box handlers
    // write into them without checking for null.
    curModel_ = std::make_unique<cMalli>();
    curModel_->setIsEmpty(true);
    curModelRow_ = std::make_unique<cMalliRivi>();
    curModelRow_->setIsEmpty(true);

    // No margins or spacing around the client area; setMenuBar puts the menu bar above it rather
    // than in the layout's flow.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    menuBar = named(new QMenuBar(this), "menuBar");
    outer->setMenuBar(menuBar);
    client_ = new QWidget(this);
    outer->addWidget(client_);

    // The tree and its button are created here but placed only by layOut.
    tvMalli = named(new MalliTree(client_), "tvMalli");
    cAvaaKaikki = named(new QPushButton(QStringLiteral("&Avaa kaikki"), client_), "cAvaaKaikki");

    // Menus before the toolbar and the frames: connectEvents needs every action and control in
    // place, and layOut needs every frame.
    buildMenus();
    buildToolbar();
    buildModelFrame();

    // The progress frame starts hidden; layOut gives it the same place and stretch as frameMalli.
    frameLasketaan = named(new QGroupBox(client_), "frameLasketaan");
    Label8 = named(new QLabel(QStringLiteral("LASKENTA KÄYNNISSÄ..."), frameLasketaan), "Label8");
    Label8->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(frameLasketaan))->addWidget(Label8);
    frameLasketaan->hide();
    pBar = named(new QProgressBar(client_), "pBar");
    pBar->setOrientation(Qt::Vertical);
    pBar->setTextVisible(false);
    pBar->setValue(0);

    // Events are wired only after all controls exist, and the layout is built last because it adds
    // the finished frames.
    connectEvents();
    layOut();
    // The window was drawn for a 9-point system font; a larger one gets a
    // window as much larger (within the screen), so that the model names and
    // the accounts have their room.
    const double scale = std::max(1.0, font().pointSizeF() / 9.0);
    // Example: a 12-point font gives a scale of 12 / 9 ≈ 1.33, so both client sizes grow by a
    // third. A 7-point font keeps a scale of 1 through std::max. The menu bar's height is added so
    // the client area keeps its full height.
    resize(int(ui::TwipsToPixelsX(this, kClientWidth) * scale),
           int(ui::TwipsToPixelsY(this, kClientHeight) * scale) + menuBar->sizeHint().height());
}

frmNewTulosJaTase::~frmNewTulosJaTase() {
    // The handlers of the records must not reach a window that is going.
    if (curModel_) curModel_->NameChanged = nullptr;
    // The row's handler is detached as well as the model's, since either one updates a tree node.
    if (curModelRow_) curModelRow_->NameChanged = nullptr;
    // Focus is cleared while the window's members still exist, so any focus-out event of a child
    // arrives now and not while the children are being destroyed.
    if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f)) f->clearFocus();
}

void frmNewTulosJaTase::buildMenus() {
    // The helpers add a named menu or action. "&" marks the mnemonic letter, and the shortcuts
    // match the ones in the toolbar tooltips.
    auto menu = [this](const char* name, const char* caption) { return ui::addMenu(menuBar, name, caption); };
    auto action = [this](QMenu* m, const char* name, const char* caption, QKeySequence key = {}) {
        return ui::addWindowAction(m, this, name, caption, key);
    };
    mTiedosto = menu("mTiedosto", "Tiedosto");
    mTarkistaTilikartta = action(mTiedosto, "mTarkistaTilikartta", "Tarkista Tilikartta");
    mAvaaTarkistusikkuna = action(mTiedosto, "mAvaaTarkistusikkuna", "Avaa tarkistusikkuna");
    mTiedosto->addSeparator();
    mTulosta = action(mTiedosto, "mTulosta", "Tu&losta", QKeySequence(Qt::Key_F7));
    mTulTililuettelo = action(mTiedosto, "mTulTililuettelo", "Tulosta tilikartta");
    mTiedosto->addSeparator();
    mSulje = action(mTiedosto, "mSulje", "&Sulje");

    mTietue = menu("mTietue", "T&ietue");
    mUusi = action(mTietue, "mUusi", "&Uusi", QKeySequence(Qt::Key_F2));
    mTallenna = action(mTietue, "mTallenna", "&Tallenna", QKeySequence(Qt::Key_F3));
    mPoista = action(mTietue, "mPoista", "&Poista", QKeySequence(Qt::Key_F4));
    mSelaa = action(mTietue, "mSelaa", "Se&laa", QKeySequence(Qt::Key_F5));
    mPeru = action(mTietue, "mPeru", "P&eru", QKeySequence(Qt::CTRL | Qt::Key_Z));

    mRaportit = menu("mRaportit", "Raportit");
    mRapBudjettivertailu = action(mRaportit, "mRapBudjettivertailu", "Budjettivertailu");
    // Starts disabled; EnableModelControls turns it on only for a model that is not a
    // balance-sheet model.
    mRapBudjettivertailu->setEnabled(false);

    // The account list's pop-up menu; not in the menu bar.
    mPopup = named(new QMenu(this), "mPopup");
    // This action lives only in mPopup, which the hook installed in Load opens over the account
    // list.
    mLisaaTili = action(mPopup, "mLisaaTili", "&Lisää tili");
}

void frmNewTulosJaTase::buildToolbar() {
    frameToolbar = named(new QGroupBox(client_), "frameToolbar");
    auto* h = new QHBoxLayout(frameToolbar);
    h->setContentsMargins(4, 4, 4, 4);
    auto button = [&](const char* name, const char* caption, const char* tip) {
        auto* b = named(new QPushButton(QString::fromUtf8(caption), frameToolbar), name);
        b->setToolTip(QString::fromUtf8(tip));
        // TabFocus means a click does not take focus. Pressing a toolbar button therefore leaves
        // focus in the field being edited, and fires no focus-out handler such as the combo's.
        b->setFocusPolicy(Qt::TabFocus);
        h->addWidget(b);
        return b;
    };
    cUusi = button("cUusi", "Uusi", "Lisää uusi rivi [F2]");
    cTallenna = button("cTallenna", "Tallenna", "Tallenna näytöllä oleva rivi [F3]");
    cPoista = button("cPoista", "Poista", "Poista näytöllä oleva rivi [F4]");
    cSelaa = button("cSelaa", "Selaa", "Selaa malleja [F5]");
    cPeru = button("cPeru", "Peru", "Peru tehdyt muutokset [Ctrl+Z]");
    cTulosta = button("cTulosta", "Tulosta", "Tulosta [F7]");
    cSulje = button("cSulje", "Sulje", "Sulje Tulos ja tase [Alt+F4]");
    // The stretch keeps the buttons packed to the left.
    h->addStretch(1);
}

void frmNewTulosJaTase::buildModelFrame() {
    frameMalli = named(new QGroupBox(QStringLiteral("Malli"), client_), "frameMalli");
    Label1 = named(new QLabel(QStringLiteral("Nimi:"), frameMalli), "Label1");
    tMallinNimi = named(new QLineEdit(frameMalli), "tMallinNimi");
    // Model names and row headings are limited to 50 characters by the edit fields themselves.
    tMallinNimi->setMaxLength(50);
    Label2 = named(new QLabel(QStringLiteral("Suojattu:"), frameMalli), "Label2");
    chkMaSuojattu = named(new QCheckBox(frameMalli), "chkMaSuojattu");
    lblTuloslaskelma = named(new QLabel(QStringLiteral("Tuloslask.malli:"), frameMalli), "lblTuloslaskelma");
    cmbTuloslaskelma = named(new QComboBox(frameMalli), "cmbTuloslaskelma");
    // Editable, yet typed text is never inserted as an item and there is no completer. What was
    // typed is acted on only when the combo loses focus.
    cmbTuloslaskelma->setEditable(true);
    cmbTuloslaskelma->setInsertPolicy(QComboBox::NoInsert);
    cmbTuloslaskelma->setCompleter(nullptr);

    frameRivinTiedot = named(new QGroupBox(QStringLiteral("Rivin tiedot"), frameMalli), "frameRivinTiedot");
    lblOtsaketeksti = named(new QLabel(QStringLiteral("Otsaketeksti:"), frameRivinTiedot), "lblOtsaketeksti");
    tOtsake = named(new QLineEdit(frameRivinTiedot), "tOtsake");
    tOtsake->setMaxLength(50);
    // The up-arrow button runs LowerGroupOrder and the down-arrow button runs HigherGroupOrder;
    // the wiring is in connectEvents.
    cLowerGroupOrder = named(new QToolButton(frameRivinTiedot), "cLowerGroupOrder");
    cLowerGroupOrder->setArrowType(Qt::UpArrow);
    cLowerGroupOrder->setToolTip(QStringLiteral("Siirrä ryhmää puussa ylöspäin"));
    cHigherGroupOrder = named(new QToolButton(frameRivinTiedot), "cHigherGroupOrder");
    cHigherGroupOrder->setArrowType(Qt::DownArrow);
    cHigherGroupOrder->setToolTip(QStringLiteral("Siirrä ryhmää puussa alaspäin"));
    lblTilitLista = named(new QLabel(QStringLiteral("Tilit:"), frameRivinTiedot), "lblTilitLista");
    lstTilit = named(new QListWidget(frameRivinTiedot), "lstTilit");
    // In MultiSelection each click toggles one account without any modifier key, and every click
    // goes to accountsClicked.
    lstTilit->setSelectionMode(QAbstractItemView::MultiSelection);
    lblValitutTilit = named(new QLabel(QStringLiteral("Valitut tilit:"), frameRivinTiedot), "lblValitutTilit");
    // Read-only and unwrapped: one selected account per line, filled by ListSelectedAccounts.
    lblTilit = named(new QPlainTextEdit(frameRivinTiedot), "lblTilit");
    lblTilit->setReadOnly(true);
    lblTilit->setLineWrapMode(QPlainTextEdit::NoWrap);
    chkIsLiikevaihto = named(new QCheckBox(QStringLiteral(" Liikevaihto:"), frameRivinTiedot), "chkIsLiikevaihto");
    // RightToLeft puts the box after its text, so it reads like a label beside a field.
    chkIsLiikevaihto->setLayoutDirection(Qt::RightToLeft);
    chkVoitto = named(new QCheckBox(QStringLiteral("Voitto / Tappio:"), frameRivinTiedot), "chkVoitto");
    chkVoitto->setLayoutDirection(Qt::RightToLeft);

    frameSpecial = named(new QGroupBox(QStringLiteral("Välisumma"), frameRivinTiedot), "frameSpecial");
    chkUseEquation = named(new QCheckBox(QStringLiteral("Käytä kaavaa:"), frameSpecial), "chkUseEquation");
    chkUseEquation->setLayoutDirection(Qt::RightToLeft);
    lblKaavaTeksti = named(new QLabel(QStringLiteral("Kaava:"), frameSpecial), "lblKaavaTeksti");
    lblKaava = named(new QPlainTextEdit(frameSpecial), "lblKaava");
    lblKaava->setReadOnly(true);
    lblSummaRivit = named(new QLabel(QStringLiteral("Summa rivit:"), frameSpecial), "lblSummaRivit");
    lstSummaRivit = named(new QListWidget(frameSpecial), "lstSummaRivit");
    cPlussaa = named(new QPushButton(QStringLiteral("Summaa"), frameSpecial), "cPlussaa");
    cMiinusta = named(new QPushButton(QStringLiteral("Vähennä"), frameSpecial), "cMiinusta");
    cTyhjennaKaava = named(new QPushButton(QStringLiteral("Tyhjennä"), frameSpecial), "cTyhjennaKaava");

    // Labels go in column 0 and fields in column 1. Stretch 1:2 gives the sum-row list twice the
    // formula's share of extra height.
    auto* special = new QGridLayout(frameSpecial);
    special->addWidget(chkUseEquation, 0, 0, 1, 2, Qt::AlignLeft);
    special->addWidget(lblKaavaTeksti, 1, 0, Qt::AlignTop);
    special->addWidget(lblKaava, 1, 1);
    special->addWidget(lblSummaRivit, 2, 0, Qt::AlignTop);
    special->addWidget(lstSummaRivit, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cPlussaa);
    buttons->addWidget(cMiinusta);
    buttons->addWidget(cTyhjennaKaava);
    special->addLayout(buttons, 3, 1);
    special->setRowStretch(1, 1);
    special->setRowStretch(2, 2);

    // The account list spans grid rows 2 and 3 on the left. The selected accounts sit in row 2 on
    // the right, with the two flags under them. Extra height goes 3:2 between the accounts and the
    // subtotal frame.
    auto* row = new QGridLayout(frameRivinTiedot);
    auto* heading = new QHBoxLayout;
    heading->addWidget(lblOtsaketeksti);
    heading->addWidget(tOtsake, 1);
    heading->addWidget(cLowerGroupOrder);
    heading->addWidget(cHigherGroupOrder);
    row->addLayout(heading, 0, 0, 1, 2);
    row->addWidget(lblTilitLista, 1, 0);
    row->addWidget(lblValitutTilit, 1, 1);
    row->addWidget(lstTilit, 2, 0, 2, 1);
    row->addWidget(lblTilit, 2, 1);
    auto* flags = new QHBoxLayout;
    flags->addWidget(chkIsLiikevaihto);
    flags->addWidget(chkVoitto);
    row->addLayout(flags, 3, 1);
    row->addWidget(frameSpecial, 4, 0, 1, 2);
    row->setRowStretch(2, 3);
    row->setRowStretch(4, 2);

    // Column 1 (the fields) takes the extra width. The row frame spans all four columns and takes
    // all the extra height.
    auto* model = new QGridLayout(frameMalli);
    model->addWidget(Label1, 0, 0);
    model->addWidget(tMallinNimi, 0, 1);
    model->addWidget(Label2, 0, 2);
    model->addWidget(chkMaSuojattu, 0, 3);
    model->addWidget(lblTuloslaskelma, 1, 0);
    model->addWidget(cmbTuloslaskelma, 1, 1, 1, 3);
    model->addWidget(frameRivinTiedot, 2, 0, 1, 4);
    model->setRowStretch(2, 1);
    model->setColumnStretch(1, 1);
}

void frmNewTulosJaTase::connectEvents() {
    // Every command goes through run, which shows an error instead of letting it escape the event
    // handler. Unload relies on run's result to tell whether the step went through.
    auto on = [this](QObject* control, void (frmNewTulosJaTase::*command)()) {
        ui::Events::of(control).onClick([this, command] { run([this, command] { (this->*command)(); }); });
    };
    on(cUusi, &frmNewTulosJaTase::Uusi);
    on(mUusi, &frmNewTulosJaTase::Uusi);
    // Tallenna is wired with its own lambda because it returns a bool (see ReloadShownRecords), so
    // it does not fit the void member pointer that `on` takes.
    for (QObject* control : std::initializer_list<QObject*>{cTallenna, mTallenna})
        ui::Events::of(control).onClick([this] { run([this] { Tallenna(); }); });
    on(cPoista, &frmNewTulosJaTase::Poista);
    on(mPoista, &frmNewTulosJaTase::Poista);
    on(cSelaa, &frmNewTulosJaTase::Selaa);
    on(mSelaa, &frmNewTulosJaTase::Selaa);
    on(cPeru, &frmNewTulosJaTase::Peru);
    on(mPeru, &frmNewTulosJaTase::Peru);
    on(cSulje, &frmNewTulosJaTase::Sulje);
    on(mSulje, &frmNewTulosJaTase::Sulje);
    on(cAvaaKaikki, &frmNewTulosJaTase::AvaaKaikki);
    on(cLowerGroupOrder, &frmNewTulosJaTase::LowerGroupOrder);
    on(cHigherGroupOrder, &frmNewTulosJaTase::HigherGroupOrder);
    on(cPlussaa, &frmNewTulosJaTase::Plussaa);
    on(cMiinusta, &frmNewTulosJaTase::Miinusta);
    on(cTyhjennaKaava, &frmNewTulosJaTase::TyhjennaKaava);
    on(mLisaaTili, &frmNewTulosJaTase::LisaaTili);
    on(mTarkistaTilikartta, &frmNewTulosJaTase::TarkistaTilikartta);
    on(mAvaaTarkistusikkuna, &frmNewTulosJaTase::AvaaTarkistusikkuna);

    // The report commands of other parts of the program.
    on(cTulosta, &frmNewTulosJaTase::Tulosta);
    on(mTulosta, &frmNewTulosJaTase::Tulosta);
    on(mTulTililuettelo, &frmNewTulosJaTase::TulostaTilikartta);
    on(mRapBudjettivertailu, &frmNewTulosJaTase::Budjettivertailu);

    // The flag is written to the model first, then the commands follow it. DisplayModelRow runs
    // again because EnableRowControls reads this same check box.
    ui::Events::of(chkMaSuojattu).onClick([this] {
        run([this] {
            const bool on = chkMaSuojattu->isChecked();
            curModel_->setSuojattu(on);
            if (on)
                DisableEditing();
            else
                EnableEditing();
            DisplayModelRow();
        });
    });
    // The flags go straight into the row record, outside run; they reach the book only when the
    // row is stored.
    ui::Events::of(chkIsLiikevaihto).onClick([this] { curModelRow_->setIsLiikevaihto(chkIsLiikevaihto->isChecked()); });
    ui::Events::of(chkVoitto).onClick([this] { curModelRow_->setIsVoitto(chkVoitto->isChecked()); });
    on(chkUseEquation, &frmNewTulosJaTase::useEquationClicked);

    // Every keystroke is written into the record; focus selects the whole text so typing replaces
    // it.
    ui::Events::of(tMallinNimi)
        .onChange([this] { curModel_->setNimi(tMallinNimi->text()); })
        .onGotFocus([this] { core::SelectAllText(tMallinNimi); });
    ui::Events::of(tOtsake)
        .onChange([this] { curModelRow_->setTeksti(tOtsake->text()); })
        .onGotFocus([this] { core::SelectAllText(tOtsake); });
    // The combo is handled only when it loses focus, never on each edit.
    ui::Events::of(cmbTuloslaskelma).onLostFocus([this] { run([this] { TuloslaskelmaLostFocus(); }); });

    ui::Events::of(lstTilit).onClick([this] {
        // While bFillingAccounts_ is set, clicks on the list are not passed to accountsClicked.
        if (!bFillingAccounts_) run([this] { accountsClicked(); });
    });

    // A press anywhere on the tree stores pending edits first; Tallenna's result is not checked
    // here. A press on a node then makes it current. A press on empty space leaves the current
    // node as it is.
    tvMalli->onMouseDown = [this](const QPoint& pos) {
        run([this] { Tallenna(); });
        if (QTreeWidgetItem* node = tvMalli->itemAt(pos)) tvMalli->setCurrentItem(node);
    };
    tvMalli->onNodeClick = [this] { run([this] { tvMalli_Click(); }); };
    tvMalli->onStartDrag = [this] { run([this] { tvMalli_OLEStartDrag(); }); };
    // Drag-over runs on every mouse move and is not wrapped in run.
    tvMalli->onDragOver = [this](const QPoint& pos) { tvMalli_OLEDragOver(pos); };
    tvMalli->onDrop = [this] { run([this] { tvMalli_OLEDragDrop(); }); };
    tvMalli->onCompleteDrag = [this] { run([this] { tvMalli_OLECompleteDrag(); }); };

    // The right button opens the pop-up menu; it does not choose accounts.
    lstTilit->viewport()->installEventFilter(this);
}

bool frmNewTulosJaTase::eventFilter(QObject* watched, QEvent* event) {
    // Right presses and double-clicks on the list's viewport are swallowed, so MultiSelection
    // toggles nothing. The pop-up itself comes from the hook set in Load. Every other event goes
    // to the base class.
    if (watched == lstTilit->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        return true;
    return ui::Form::eventFilter(watched, event);
}

// The tree with its button on the left; on the right the commands above
// the model frame (or, while a statement is computed, the progress frame in
// its place) and the progress bar along the right edge. The extra room of a
// larger window goes to the tree and to the model frame, whose lists grow
// with it.
void frmNewTulosJaTase::layOut() {
    // The widths are given in twips and converted for this window's screen.
    tvMalli->setMinimumWidth(ui::TwipsToPixelsX(this, kTreeMinWidth));
    pBar->setFixedWidth(ui::TwipsToPixelsX(this, kBarWidth));

    auto* left = new QVBoxLayout;
    left->addWidget(tvMalli, 1);
    left->addWidget(cAvaaKaikki);

    auto* frames = new QHBoxLayout;
    frames->addWidget(frameMalli, 1);
    frames->addWidget(frameLasketaan, 1);
    frames->addStretch(0);  // the bar stays at the edge while both frames are hidden
    frames->addWidget(pBar);
    auto* right = new QVBoxLayout;
    right->addWidget(frameToolbar);
    right->addLayout(frames, 1);

    auto* columns = new QHBoxLayout(client_);
    columns->setContentsMargins(4, 4, 4, 4);
    // Extra width is split 2:3. Example: 500 spare pixels give roughly 200 to the tree column and
    // 300 to the commands and frames.
    columns->addLayout(left, 2);
    columns->addLayout(right, 3);
}

// ================================================================ life cycle

void frmNewTulosJaTase::Load() {
    // Each opening starts with the account flag down and an empty bar.
    bFillingAccounts_ = false;
    pBar->setValue(0);
    reports::RaporttiKpID = 0;
    // The pop-up hook for the account list is set on every Load and opens mPopup at the screen
    // position it is given.
    sys::HookPopupMenu(lstTilit, [this](const QPoint& globalPos) { mPopup->popup(globalPos); });

    // With no database path, or with the path "unknown", the user is told and the window unloads
    // before anything of the book is read.
    if (core::DatabasePath.isEmpty() || core::DatabasePath == QLatin1String("unknown")) {
        core::ShowInfo(core::TranslateStr(QStringLiteral("frmNewTulosJaTase"),
                                          QStringLiteral("Tarkista tietokanta asetukset asetusikkunasta.")));
        ui::Forms::unload(*this);
        return;
    }
    ShowBookAfresh();
}

void frmNewTulosJaTase::ShowBookAfresh() {
    // Each step runs also when the one before it failed (its error shown).
    run([this] {
        // Empty records are shown first, so the controls are cleared and disabled even when
        // filling the lists fails afterwards.
        auto model = std::make_unique<cMalli>();
        model->setIsEmpty(true);
        auto row = std::make_unique<cMalliRivi>();
        row->setIsEmpty(true);
        ShowModel(std::move(model));
        ShowModelRow(std::move(row));
    });
    run([this] { FillAccountList(); });
    run([this] { FillModelTree(); });
    // Whatever the steps did, the window ends with the row frame hidden, the model commands off
    // and only New enabled.
    frameRivinTiedot->setEnabled(false);
    frameRivinTiedot->hide();
    DisableModelCommands();
    EnableNew();
}

void frmNewTulosJaTase::Unload() {
    // The row and the model shown are stored together. When that fails the
    // user is told, and the window goes all the same, writing neither again.
    if (!run([this] { StorePendingEdits(); })) {
        curModelRow_->setIsEmpty(true);
        curModel_->setIsEmpty(true);
    }
    // The row is let go before the model; releaseHeld detaches their handlers before anything
    // else.
    releaseHeld(curModelRow_);
    releaseHeld(curModel_);
    // Fresh empty records, so handlers that still fire after Unload find objects to write into.
    curModel_ = std::make_unique<cMalli>();
    curModel_->setIsEmpty(true);
    curModelRow_ = std::make_unique<cMalliRivi>();
    curModelRow_->setIsEmpty(true);
}

bool frmNewTulosJaTase::StorePendingEdits() {
    // The row and the model together or neither; an error reaches the
    // caller: the book is then left alone. Not known whether stored: the
    // book is read again, and the caller goes no further.
    QString diskError;
    if (!stored([this] { StoreEdits(*curModel_, *curModelRow_); }, diskError)) return false;
    // A message may come back even when the edits were stored. It is shown, and the call still
    // counts as stored.
    if (!diskError.isEmpty()) core::ShowInfo(diskError);
    return true;
}

void frmNewTulosJaTase::ReadBookAgain() {
    // What was shown was stored before the book changed; the window starts
    // again from the book as it now is, as when it is opened.
    ShowBookAfresh();
}

// The handler is detached first, so Release cannot update the tree. Ownership moves into going, so
// held is already null when Release runs. If Release fails, run shows the error and going is still
// destroyed at scope end. A null held does nothing.
template <class T>
void frmNewTulosJaTase::releaseHeld(std::unique_ptr<T>& held) {
    if (!held) return;
    held->NameChanged = nullptr;
    std::unique_ptr<T> going = std::move(held);
    run([&] { going->Release(); });
}

void frmNewTulosJaTase::attachModel() {
    // The node is found by "ma" and the id. An id of 0 has no node, so it is skipped. The third
    // argument is not used.
    curModel_->NameChanged = [this](long id, const QString& sName, int) {
        if (id == 0) return;
        if (QTreeWidgetItem* node = NodeByKey(QStringLiteral("ma") + QString::number(id))) node->setText(0, sName);
    };
}

void frmNewTulosJaTase::attachRow() {
    // Same as the model's handler, for nodes keyed "mr" and the row's id.
    curModelRow_->NameChanged = [this](long id, const QString& sName) {
        if (id == 0) return;
        if (QTreeWidgetItem* node = NodeByKey(QStringLiteral("mr") + QString::number(id))) node->setText(0, sName);
    };
}

// ================================================================ tree

QString frmNewTulosJaTase::KeyOf(const QTreeWidgetItem* node) {
    // A null node gives an empty key, which NodeByKey never matches and kindOf sees as no kind.
    return node ? node->data(0, kKeyRole).toString() : QString();
}

// The two-letter prefix is dropped: "mr42" gives 42. A root's empty key, or any key with no
// number, gives 0, because QString::toLong returns 0 when it fails.
long frmNewTulosJaTase::idOf(const QTreeWidgetItem* node) { return KeyOf(node).mid(2).toLong(); }

int frmNewTulosJaTase::rowDepth(const QTreeWidgetItem* node) const {
    // Counts the node and each row above it, stopping at the model node. A row just under a model
    // gives 1, its child gives 2, and a model node gives 0.
    int depth = 0;
    for (const QTreeWidgetItem* p = node; kindOf(p) == NodeKind::Row; p = p->parent()) ++depth;
    return depth;
}

int frmNewTulosJaTase::rowHeight(const QTreeWidgetItem* node) const {
    // The levels in the subtree, the node included. A leaf gives 1; a node with a child that has a
    // child gives 3.
    int below = 0;
    for (int i = 0; i < node->childCount(); ++i) below = std::max(below, rowHeight(node->child(i)));
    return below + 1;
}

void frmNewTulosJaTase::tellTooDeep() const {
    // The limit shown to the user is kSuurinSyvyys.
    core::ShowInfo(core::TranslateStr(QStringLiteral("frmNewTulosJaTase"),
                                      QStringLiteral("Mallin rivejä voi olla sisäkkäin enintään %1 tasoa."))
                       .arg(kSuurinSyvyys));
}

frmNewTulosJaTase::NodeKind frmNewTulosJaTase::kindOf(const QTreeWidgetItem* node) const {
    if (!node) return NodeKind::None;
    // Roots are known by pointer, since their keys are empty.
    if (node == rootTulos_ || node == rootTase_) return NodeKind::Root;
    const QString key = KeyOf(node);
    // The prefix is matched anywhere in the key and in either case.
    if (key.contains(QLatin1String("mr"), Qt::CaseInsensitive)) return NodeKind::Row;
    if (key.contains(QLatin1String("ma"), Qt::CaseInsensitive)) return NodeKind::Model;
    return NodeKind::None;
}

QTreeWidgetItem* frmNewTulosJaTase::NodeByKey(const QString& key) const {
    // A linear walk over every node that returns the first key match. An empty key always gives
    // null, so the roots cannot be found this way.
    if (key.isEmpty()) return nullptr;
    for (QTreeWidgetItemIterator it(tvMalli); *it; ++it)
        if (KeyOf(*it) == key) return *it;
    return nullptr;
}

// The drag is held as a key rather than a pointer, so a node deleted or rebuilt meanwhile yields
// null instead of a dangling item.
QTreeWidgetItem* frmNewTulosJaTase::DragNode() const { return NodeByKey(dragKey_); }

QTreeWidgetItem* frmNewTulosJaTase::addNode(QTreeWidgetItem* parent, const QString& key, const QString& text) {
    // With a null parent the item belongs to no tree until the caller adds it as a top-level item.
    auto* node = new QTreeWidgetItem(parent);
    node->setData(0, kKeyRole, key);
    node->setText(0, text);
    return node;
}

void frmNewTulosJaTase::removeNode(QTreeWidgetItem* node) {
    if (!node) return;
    // True when the item is the node itself or lies anywhere below it.
    auto within = [node](QTreeWidgetItem* item) {
        for (auto* p = item; p; p = p->parent())
            if (p == node) return true;
        return false;
    };
    // Pointers into the subtree are cleared before the delete. Deleting a QTreeWidgetItem takes it
    // and its children out of the tree.
    if (within(tvMalli->DropHighlight())) tvMalli->setDropHighlight(nullptr);
    if (within(lastNode_)) lastNode_ = nullptr;
    delete node;
}

void frmNewTulosJaTase::FillModelTree() {
    // The highlight is cleared before clear(), so the tree keeps no pointer to a deleted item.
    // lastNode_ and dragKey_ are reset for the same reason.
    tvMalli->setDropHighlight(nullptr);
    tvMalli->clear();
    lastNode_ = nullptr;
    dragKey_.clear();
    rootTulos_ = addNode(nullptr, QString(), core::TranslateStr(QStringLiteral("frmNewTulosJaTase"), QStringLiteral("Tuloslaskelma")));
    tvMalli->addTopLevelItem(rootTulos_);
    rootTase_ = addNode(nullptr, QString(), core::TranslateStr(QStringLiteral("frmNewTulosJaTase"), QStringLiteral("Tase")));
    tvMalli->addTopLevelItem(rootTase_);

    dao::Database db = core::DBCon().AvaaDB();
    Mallipuut trees(db);
    QStringList refused;
    // Income-statement models go under the first root and balance-sheet models under the second.
    for (const auto& [type, root] : {std::pair{kTuloslaskelma, rootTulos_}, std::pair{kTase, rootTase_}}) {
        // A model of neither kind has no place in the tree; it is left as it is.
        for (const core::ModelListEntry& m : core::ModelList(db, type, core::ModelOrder::ByName)) {
            QTreeWidgetItem* modelNode = addNode(root, QStringLiteral("ma") + QString::number(m.id), m.name);
            // A model whose rows form no tree is shown without them, and
            // the user is told which rows they are.
            try {
                trees.Tarkista(m.id);
            } catch (const MallipuuVirhe& e) {
                // The descriptions are collected and shown together, separated by blank lines,
                // once the whole tree is built.
                refused << e.description();
                continue;
            }
            // lastNode_ ends up as the last top-level row of the last model that has rows, across
            // both roots. Models without rows leave it unchanged.
            if (QTreeWidgetItem* last = addTopRows(db, modelNode)) lastNode_ = last;
        }
    }
    if (!refused.isEmpty()) core::ShowInfo(refused.join(QStringLiteral("\n\n")));
}

// Returns the last top-level row added, or null when the model has none. Rows that have children
// are filled in recursively.
QTreeWidgetItem* frmNewTulosJaTase::addTopRows(dao::Database& db, QTreeWidgetItem* modelNode) {
    QTreeWidgetItem* node = nullptr;
    for (const ModelRowEntry& row : TopRows(db, idOf(modelNode))) {
        node = addNode(modelNode, QStringLiteral("mr") + QString::number(row.id), row.text);
        if (HasChildRows(db, row.id)) AddChildRows(db, node);
    }
    return node;
}

void frmNewTulosJaTase::AddChildRows(dao::Database& db, QTreeWidgetItem* parent) {
    // The rows below stand one level deeper than the parent node.
    const int depth = rowDepth(parent) + 1;
    for (const auto& [id, text] : ChildRows(db, idOf(parent))) {
        // Each child's depth is checked before its node is added. Example: the children of a
        // top-level row (depth 1) are checked at depth 2.
        TarkistaSyvyys(db, id, depth);
        QTreeWidgetItem* node = addNode(parent, QStringLiteral("mr") + QString::number(id), text);
        if (HasChildRows(db, id)) AddChildRows(db, node);
    }
}

// ================================================================ showing

void frmNewTulosJaTase::tvMalli_Click() {
    QTreeWidgetItem* node = tvMalli->currentItem();
    // An empty tree, or no current node, leaves everything as it is.
    if (tvMalli->topLevelItemCount() == 0 || !node) return;
    sys::cMouseCursor cursor;
    cursor.SetCursor(this, sys::kPointerHourglass);
    const NodeKind kind = kindOf(node);
    // A root, or a node of no kind, stores nothing and shows no record. It hides the row frame and
    // leaves only New enabled.
    if (kind == NodeKind::Root || kind == NodeKind::None) {
        DisableModelCommands();
        frameRivinTiedot->setEnabled(false);
        frameRivinTiedot->hide();
        EnableNew();
        return;
    }
    // What was typed on the row and the model shown is stored together
    // before they are let go; when it cannot be, they stay shown.
    if (!StorePendingEdits()) return;
    EnableModelCommands();
    // A node whose row or model is no longer in the book shows nothing, so
    // that nothing typed can make a new one.
    if (kind == NodeKind::Model) {
        auto model = std::make_unique<cMalli>();
        // A read that fails leaves the model empty, so DisplayModel clears and disables the
        // controls.
        if (!model->Read(idOf(node))) model->setIsEmpty(true);
        ShowModel(std::move(model));
        return;
    }
    auto row = std::make_unique<cMalliRivi>();
    if (!row->Read(idOf(node))) row->setIsEmpty(true);
    // A row from another model brings that model in first, since DisplayModelRow fills the formula
    // list using the shown model's type.
    if (!row->IsEmpty() && curModel_->id() != row->MalliId()) {
        auto model = std::make_unique<cMalli>();
        if (!model->Read(row->MalliId())) model->setIsEmpty(true);
        ShowModel(std::move(model));
    }
    ShowModelRow(std::move(row));
}

void frmNewTulosJaTase::ensureSelectionShown() {
    // tvMalli_Click runs again only when the current row or model is not the record on screen.
    // Roots and nodes of no kind do nothing.
    QTreeWidgetItem* node = tvMalli->currentItem();
    const NodeKind kind = kindOf(node);
    if ((kind == NodeKind::Row && idOf(node) != curModelRow_->id()) ||
        (kind == NodeKind::Model && idOf(node) != curModel_->id()))
        tvMalli_Click();
}

void frmNewTulosJaTase::ShowModel(std::unique_ptr<cMalli> model) {
    // The old record is released before the new one is taken. Then the row controls are redrawn,
    // followed by the model controls.
    releaseHeld(curModel_);
    curModel_ = std::move(model);
    attachModel();
    DisplayModelRow();
    DisplayModel();
}

void frmNewTulosJaTase::ShowModelRow(std::unique_ptr<cMalliRivi> row) {
    // The old row is released, its successor attached and the row controls redrawn; the model is
    // left as it is.
    releaseHeld(curModelRow_);
    curModelRow_ = std::move(row);
    attachRow();
    DisplayModelRow();
}

void frmNewTulosJaTase::ClearModelControls() {
    tMallinNimi->clear();
    chkMaSuojattu->setChecked(false);
    // Index 0 is the blank entry with id 0 once FillIncomeModelCombo has run.
    if (cmbTuloslaskelma->count() > 0) cmbTuloslaskelma->setCurrentIndex(0);
}

void frmNewTulosJaTase::EnableModelControls(bool bOn, int Tyyppi) {
    tMallinNimi->setEnabled(bOn);
    chkMaSuojattu->setEnabled(bOn);
    // Only a balance-sheet model shows the income-statement combo; any other type hides it. Budget
    // comparison follows bOn only for a non-balance-sheet model.
    if (Tyyppi == kTase) {
        lblTuloslaskelma->setVisible(true);
        cmbTuloslaskelma->setVisible(true);
        lblTuloslaskelma->setEnabled(bOn);
        cmbTuloslaskelma->setEnabled(bOn);
        mRapBudjettivertailu->setEnabled(false);
    } else {
        lblTuloslaskelma->setVisible(false);
        cmbTuloslaskelma->setVisible(false);
        lblTuloslaskelma->setEnabled(false);
        cmbTuloslaskelma->setEnabled(false);
        mRapBudjettivertailu->setEnabled(bOn);
    }
}

void frmNewTulosJaTase::DisplayModel() {
    if (curModel_->IsEmpty()) {
        ClearModelControls();
        // An empty model is treated as an income-statement model with bOn false, so the combo is
        // hidden and budget comparison is off.
        EnableModelControls(false, kTuloslaskelma);
        return;
    }
    EnableModelControls(true, curModel_->Tyyppi());
    tMallinNimi->setText(curModel_->Nimi());
    chkMaSuojattu->setChecked(curModel_->Suojattu());
    // The combo is refilled each time, so income models added since then appear. A TulosMaID of 0
    // selects the blank entry.
    FillIncomeModelCombo();
    core::SelectComboByItemData(cmbTuloslaskelma, curModel_->TulosMaID());
}

void frmNewTulosJaTase::FillIncomeModelCombo() {
    dao::Database db = core::DBCon().AvaaDB();
    const QList<core::ModelListEntry> models = core::ModelList(db, kTuloslaskelma, core::ModelOrder::ByKey);
    cmbTuloslaskelma->clear();
    // The blank entry with id 0 stands for no income model. Models with a null name are left out,
    // and the rest come in key order.
    cmbTuloslaskelma->addItem(QStringLiteral(" "), QVariant::fromValue<qlonglong>(0));
    for (const core::ModelListEntry& m : models)
        if (!m.nameIsNull) cmbTuloslaskelma->addItem(m.name, QVariant::fromValue<qlonglong>(m.id));
}

void frmNewTulosJaTase::ClearRowControls() {
    tOtsake->clear();
    lblTilit->clear();
    lblKaava->clear();
    // An empty account string unmarks every account. chkUseEquation is not cleared here.
    MarkRowAccounts(QString());
    chkIsLiikevaihto->setChecked(false);
    chkVoitto->setChecked(false);
}

void frmNewTulosJaTase::DisplayModelRow() {
    if (curModelRow_->IsEmpty()) {
        ClearRowControls();
        EnableRowControls(false);
        return;
    }
    EnableRowControls(true);
    tOtsake->setText(curModelRow_->Teksti());
    MarkRowAccounts(curModelRow_->Tilit());
    chkIsLiikevaihto->setChecked(curModelRow_->IsLiikevaihto());
    chkVoitto->setChecked(curModelRow_->IsVoitto());
    chkUseEquation->setChecked(curModelRow_->IsEquation());
    ListSelectedAccounts();
    // The formula's row list is filled for the row's model, using the type of the model shown.
    FillFormulaRowList(curModelRow_->MalliId(), curModel_->Tyyppi());
    ShowFormula(curModelRow_->Kaava());
}

void frmNewTulosJaTase::EnableRowControls(bool bOn) {
    // Visibility follows bOn alone; enabling also needs the model's protection box unchecked.
    // Example: a row of a protected model is shown but cannot be edited.
    frameRivinTiedot->setVisible(bOn);
    const bool on = bOn && !chkMaSuojattu->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{
             frameRivinTiedot, tOtsake, lstTilit, chkIsLiikevaihto, chkVoitto, lblTilit, lblKaava, lblOtsaketeksti,
             lblTilitLista, frameSpecial, lblSummaRivit, lblKaavaTeksti, lblValitutTilit, cLowerGroupOrder,
             cHigherGroupOrder, cMiinusta, cPlussaa, cTyhjennaKaava, lstSummaRivit, chkUseEquation})
        w->setEnabled(on);
}

void frmNewTulosJaTase::EnableModelCommands() {
    frameMalli->setEnabled(true);
    frameMalli->setVisible(true);
    // Print and browse are enabled always. The editing commands are enabled only for an
    // unprotected model; otherwise DisableEditing turns them off, New included.
    for (QWidget* w : {cTulosta, cSelaa}) w->setEnabled(true);
    for (QAction* a : {mTulosta, mSelaa}) a->setEnabled(true);
    if (!chkMaSuojattu->isChecked()) {
        for (QWidget* w : {cTallenna, cPoista, cPeru}) w->setEnabled(true);
        for (QAction* a : {mTallenna, mPoista, mPeru}) a->setEnabled(true);
    } else {
        DisableEditing();
    }
}

void frmNewTulosJaTase::DisableModelCommands() {
    frameMalli->setEnabled(false);
    frameMalli->setVisible(false);
    for (QWidget* w : {cTallenna, cPoista, cSelaa, cPeru, cTulosta}) w->setEnabled(false);
    for (QAction* a : {mTallenna, mPoista, mSelaa, mPeru, mTulosta}) a->setEnabled(false);
    frameRivinTiedot->setEnabled(false);
    frameRivinTiedot->setVisible(false);
    // New stays available even with every model command off.
    EnableNew();
}

void frmNewTulosJaTase::EnableNew() {
    cUusi->setEnabled(true);
    mUusi->setEnabled(true);
}

void frmNewTulosJaTase::EnableEditing() {
    frameRivinTiedot->setEnabled(true);
    // Unlike EnableModelCommands, these two also switch New on or off.
    for (QWidget* w : {cUusi, cPeru, cTallenna, cPoista}) w->setEnabled(true);
    for (QAction* a : {mUusi, mPeru, mPoista, mTallenna}) a->setEnabled(true);
}

void frmNewTulosJaTase::DisableEditing() {
    frameRivinTiedot->setEnabled(false);
    for (QWidget* w : {cUusi, cPeru, cTallenna, cPoista}) w->setEnabled(false);
    for (QAction* a : {mUusi, mPeru, mPoista, mTallenna}) a->setEnabled(false);
}

std::unique_ptr<cMalli> frmNewTulosJaTase::NewModel(int Tyyppi) {
    auto model = std::make_unique<cMalli>();
    model->setTyyppi(Tyyppi);
    // Any type other than kTuloslaskelma gets the balance-sheet name.
    model->setNimi(Tyyppi == kTuloslaskelma
                       ? core::TranslateStr(QStringLiteral("frmNewTulosJaTase"), QStringLiteral("Uusi tuloslaskelmamalli"))
                       : core::TranslateStr(QStringLiteral("frmNewTulosJaTase"), QStringLiteral("Uusi tasemalli")));
    return model;
}

void frmNewTulosJaTase::ReloadShownRecords() {
    // Not known whether the pending changes were stored: the book was read
    // again already.
    if (!Tallenna()) return;
    // A model with id 0 is not in the book yet, so it is kept as it is. A model whose read fails
    // becomes empty.
    if (!curModel_->IsEmpty() && curModel_->id() != 0) {
        auto model = std::make_unique<cMalli>();
        if (!model->Read(curModel_->id())) model->setIsEmpty(true);
        releaseHeld(curModel_);
        curModel_ = std::move(model);
        attachModel();
    }
    // The row follows the same rule as the model: id 0 is kept, and a failed read leaves it empty.
    if (!curModelRow_->IsEmpty() && curModelRow_->id() != 0) {
        auto row = std::make_unique<cMalliRivi>();
        if (!row->Read(curModelRow_->id())) row->setIsEmpty(true);
        releaseHeld(curModelRow_);
        curModelRow_ = std::move(row);
        attachRow();
    }
    // The controls are redrawn only while the model frame is showing; DisableModelCommands hides
    // it.
    if (!frameMalli->isHidden()) {
        DisplayModelRow();
        DisplayModel();
    }
}

}  // namespace statement_models
