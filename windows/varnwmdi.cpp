#include "windows/varnwmdi.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QTimerEvent>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "jlib/delay.h"
#include "jlib/guard.h"
#include "jlib/interr.h"
#include "jlib/textstr.h"
#include "platform/dc/qtdc.h"
#include "platform/msgbox.h"
#include "platform/qt/resdata.h"
#include "platform/qt/waits.h"
#include "resources/commandids.h"
#include "resources/resourceids.h"
#include "resources/textids.h"
#include "windows/logoicon.h"
#include "windows/mortdlg.h"
#include "windows/windowhost.h"

namespace {
constexpr unsigned kGuardStyle = kBoxTaskModal | kBoxIconExclamation;
// The side of the picture shown for a minimized window.
constexpr int kIconSide = 36;

// A window without an icon of its own (an empty picture, so no stand-in is shown).
QIcon noIcon()
{
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

// VRNW_FIRST_PAINT_PROBE=1: report the time of the first painted frame and end (used by
// bench/firstframe.sh).
bool firstPaintProbe()
{
    const char* v = std::getenv("VRNW_FIRST_PAINT_PROBE");
    return v && std::strcmp(v, "1") == 0;
}

bool mainMinimized() { return windowHost() && windowHost()->mainWindowMinimized(); }
}  // namespace

VarnWMDIChild::VarnWMDIChild(QMdiArea*, const QString& caption, MortgageDlg* client) : QMdiSubWindow(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setWidget(client);
    // The system menu's items carry the hints of the window commands they stand for.
    if (QMenu* menu = systemMenu()) {
        const struct {
            const char* text;
            uint16_t id;
        } items[] = {{"&Restore", CmdId::SysRestore}, {"&Move", CmdId::SysMove},     {"&Size", CmdId::SysSize},
                     {"Mi&nimize", CmdId::SysMinimize}, {"Ma&ximize", CmdId::SysMaximize}, {"&Close", CmdId::SysClose}};
        for (QAction* a : menu->actions())
            for (const auto& item : items)
                if (a->text() == item.text)
                    if (const char* hint = hintText(item.id))
                        a->setStatusTip(QString::fromLatin1(hint));
    }
}

MortgageDlg* VarnWMDIChild::clientDialog() const { return qobject_cast<MortgageDlg*>(widget()); }

void VarnWMDIChild::changeEvent(QEvent* event)
{
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        if (MortgageDlg* dlg = clientDialog())
            dlg->evSize(isMinimized(), QSize(kIconSide, kIconSide));
}

VarnWMDIClient::VarnWMDIClient(int16_t& windowNumber) : windowNumber_(&windowNumber)
{
    setBackground(QBrush(Qt::white));
    logo_.setMinimizedQuery(mainMinimized);
    table_.add(CmdId::MortgageNew, [this] { initChild(); });
    auto anyWindow = [this] { return !subWindowList().isEmpty(); };
    table_.add(CmdId::Cascade, [this] { cascadeSubWindows(); }, anyWindow);
    table_.add(CmdId::Tile, [this] { tileSubWindows(); }, anyWindow);
    table_.add(CmdId::ArrangeIcons, [this] { arrangeIcons(); }, anyWindow);
    table_.add(CmdId::CloseAll, [this] { closeAllSubWindows(); }, anyWindow);

    timerId_ = startTimer(500);
    if (timerId_ == 0)
        theTexts().messageBox(TextId::TimerError, TextId::WarningCaption, nullptr, kBoxTaskModal | kBoxIconExclamation);
}

VarnWMDIClient::~VarnWMDIClient()
{
    if (timerId_)
        killTimer(timerId_);
}

VarnWMDIChild* VarnWMDIClient::initChild()
{
    VarnWMDIChild* made = nullptr;
    guardCommand(
        [&] {
            ++*windowNumber_;
            char caption[128];
            std::snprintf(caption, sizeof caption, "%s %d", theTexts().text(TextId::Mortgage), *windowNumber_);
            if (WindowHost* host = windowHost())
                host->assignMenu(ResId::MenuMortgage);
            auto* dialog = new MortgageDlg(this, ResId::DialogMortgage);
            auto* child = new VarnWMDIChild(this, QString::fromLocal8Bit(caption), dialog);
            child->setWindowIcon(noIcon());
            addSubWindow(child);
            child->show();
            child->resize(child->sizeHint());
            made = child;
        },
        "varnwmdi", 92, __DATE__, kGuardStyle);
    return made;
}

void VarnWMDIClient::arrangeIcons()
{
    const QRect area = viewport()->rect();
    int x = 0;
    for (QMdiSubWindow* w : subWindowList(QMdiArea::CreationOrder)) {
        if (!w->isMinimized())
            continue;
        const QSize s = w->size();
        if (x > 0 && x + s.width() > area.width())
            x = 0;
        w->move(x, area.height() - s.height());
        x += s.width();
    }
}

void VarnWMDIClient::paintEvent(QPaintEvent* event)
{
    QMdiArea::paintEvent(event);
    if (splashing_) {
        QPainter painter(viewport());
        painter.drawImage(0, 0, splashCanvas_);
        return;
    }
    if (firstPaint_ == 1) {
        // The picture is drawn right after the first frame is on the screen, so its lines
        // appear one by one.
        firstPaint_ = 0;
        if (firstPaintProbe()) {
            // For measuring the start: the time of the first painted frame, then the end.
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::fprintf(stderr, "first-paint %lld\n",
                         static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
            QTimer::singleShot(0, qApp, [] { QApplication::quit(); });
            return;
        }
        QTimer::singleShot(0, this, [this] { showSplash(); });
    }
}

void VarnWMDIClient::showSplash()
{
    const QSize size = viewport()->size();
    if (size.isEmpty())
        return;
    if (logo_.scale() == 0)
        logo_.sizeTo(size.width(), size.height());
    splashCanvas_ = QImage(size, QImage::Format_RGB32);
    splashCanvas_.fill(Qt::white);
    splashing_ = true;
    {
        QPainter painter(&splashCanvas_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        QtDeviceContext dc(painter);
        const unsigned pause = linePauseMs();
        logo_.setPause([this, pause] {
            viewport()->repaint();
            delay(pause);
        });
        logo_.drawWhole(dc);
        logo_.drawStep(dc);
        logo_.drawSplashTexts(dc);
        logo_.setPause([] { delay(linePauseMs()); });
    }
    viewport()->repaint();
    // The picture holds the program for its time, then the plain white area comes back.
    delay(splashHoldMs());
    splashing_ = false;
    viewport()->update();
}

void VarnWMDIClient::paintMainIcon(bool whole)
{
    WindowHost* host = windowHost();
    if (!host)
        return;
    if (!paintLogoIcon(logo_, mainIcon_, kIconSide, kIconSide, whole))
        return;
    host->setMainIcon(&mainIcon_);
}

void VarnWMDIClient::mainWindowMinimized(bool minimized)
{
    viewport()->update();
    if (minimized) {
        logo_.sizeTo(kIconSide, kIconSide);
        paintMainIcon(true);
    } else if (WindowHost* host = windowHost()) {
        // The frame has no icon of its own.
        host->setMainIcon(nullptr);
    }
}

void VarnWMDIClient::evTimer()
{
    if (mainMinimized()) {
        paintMainIcon(false);
        return;
    }
    for (QMdiSubWindow* w : subWindowList()) {
        auto* child = dynamic_cast<VarnWMDIChild*>(w);
        if (!child)
            internalError(41, "varnwmdi", 162, __DATE__);
        MortgageDlg* dlg = child->clientDialog();
        if (!dlg)
            internalError(41, "varnwmdi", 165, __DATE__);
        dlg->animateMinimized();
    }
}

void VarnWMDIClient::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == timerId_)
        evTimer();
    else
        QMdiArea::timerEvent(event);
}
