// How the window application looks: minimized mortgage windows as icons with the logo,
// Arrange Icons, Tile and Cascade above the icon rows, windows that fit their forms, the
// start-up picture's texts, the About box's place and the hint of an empty main window.
// The pictures to look at are saved under the build's "shots" folder.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include "platform/dc/qtdc.h"
#include "platform/dc/recdc.h"
#include "resources/resourceids.h"
#include "shell/varnwabt.h"
#include "resources/commandids.h"
#include "tests/gui/guitest.h"
#include "windows/mortdlg.h"
#include "windows/varnwmdi.h"

namespace {

class LookTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        frame().resize(1000, 760);
        settle();
    }
    VarnWMDIClient& client() const { return *app->mdiClient(); }
    // The icon tiles of the minimized windows, in the client area's coordinates.
    std::vector<QRect> iconRects() const
    {
        std::vector<QRect> rects;
        for (QMdiSubWindow* w : client().subWindowList(QMdiArea::CreationOrder))
            if (w->isMinimized())
                rects.push_back(w->geometry());
        return rects;
    }
    static void savePicture(const QImage& picture, const char* name)
    {
        QDir().mkpath(VRNW_SHOTS);
        EXPECT_TRUE(picture.save(QString(VRNW_SHOTS) + "/" + name));
    }
    static int countPixels(const QImage& image, const QRect& within, QRgb colour)
    {
        int n = 0;
        for (int y = within.top(); y <= within.bottom(); ++y)
            for (int x = within.left(); x <= within.right(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        return n;
    }
};

TEST_F(LookTest, MinimizedWindowIsAnIconWithTheLogoAndItsCaptionAndComesBackByEnterOrDoubleClick)
{
    VarnWMDIChild* child = newMortgage();
    const QSize normalSize = child->size();
    child->showMinimized();
    settle();

    // A tile of the logo (36 x 36) with the caption below, on the bottom of the client area.
    const QSize tile = VarnWMDIChild::iconTileSize(child->font());
    const QRect logo = VarnWMDIChild::iconLogoRect(child->font());
    EXPECT_EQ(tile, child->size());
    EXPECT_EQ(QSize(36, 36), logo.size());
    EXPECT_LT(logo.bottom() + QFontMetrics(child->font()).height(), tile.height());
    EXPECT_EQ(client().viewport()->rect().bottom(), child->geometry().bottom());
    EXPECT_EQ(0, child->geometry().left());

    // The tile shows the house (red lines) in the logo's place, the caption below.
    const QImage picture = child->grab().toImage();
    EXPECT_GT(countPixels(picture, logo, qRgb(255, 0, 0)), 30);
    EXPECT_EQ(0, countPixels(picture, QRect(0, logo.bottom() + 1, tile.width(), tile.height() - logo.bottom() - 1),
                             qRgb(255, 0, 0)));

    // Each tick draws the step into the icon and shows it: both corners keep their sign.
    MortgageDlg* dlg = child->clientDialog();
    ASSERT_TRUE(dlg->minimized());
    const QImage before = dlg->icon();
    client().evTimer();
    settle();
    EXPECT_EQ(before, dlg->icon());
    EXPECT_EQ(before, child->grab().toImage().copy(logo).convertToFormat(before.format()));

    // Enter restores it, and so does a double click; the window has its size again.
    child->setFocus();
    QTest::keyClick(child, Qt::Key_Return);
    settle();
    EXPECT_FALSE(child->isMinimized());
    EXPECT_EQ(normalSize, child->size());
    child->showMinimized();
    settle();
    QTest::mouseDClick(child, Qt::LeftButton, Qt::NoModifier, logo.center());
    settle();
    EXPECT_FALSE(child->isMinimized());
    EXPECT_EQ(normalSize, child->size());
}

TEST_F(LookTest, ArrangeIconsLinesTheIconsUpAlongTheBottom)
{
    newMortgage();
    VarnWMDIChild* a = newMortgage();
    VarnWMDIChild* b = newMortgage();
    a->showMinimized();
    b->showMinimized();
    settle();
    // The user drags the icons away; Arrange Icons brings them back into one row.
    a->move(300, 40);
    b->move(120, 200);
    client().arrangeIcons();
    const QRect area = client().viewport()->rect();
    EXPECT_EQ(area.bottom(), a->geometry().bottom());
    EXPECT_EQ(area.bottom(), b->geometry().bottom());
    EXPECT_EQ(0, a->x());
    EXPECT_EQ(a->geometry().right() + 1, b->x());

    // Dragging an icon moves it (and keeps it inside the client area).
    QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), b->mapToGlobal(QPointF(10, 10)) + QPointF(-5000, -60),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b, &move);
    QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(0, b->x());
    EXPECT_EQ(area.bottom() - 60, b->geometry().bottom());
    EXPECT_TRUE(b->isMinimized());
}

TEST_F(LookTest, TileAndCascadeArrangeTheOpenWindowsSizedToTheirFormsAboveTheIcons)
{
    std::vector<VarnWMDIChild*> open;
    for (int k = 0; k < 3; ++k)
        open.push_back(newMortgage());
    newMortgage()->showMinimized();
    newMortgage()->showMinimized();
    settle();
    for (void (VarnWMDIClient::*arrange)() : {&VarnWMDIClient::tile, &VarnWMDIClient::cascade}) {
        (client().*arrange)();
        settle();
        const QRect area = client().openWindowArea();
        EXPECT_LT(area.bottom(), client().viewport()->rect().bottom());
        for (VarnWMDIChild* child : open) {
            SCOPED_TRACE(child->windowTitle().toStdString());
            EXPECT_FALSE(child->isMinimized());
            EXPECT_TRUE(area.contains(child->geometry())) << child->geometry().x() << "," << child->geometry().y();
            for (const QRect& icon : iconRects())
                EXPECT_FALSE(child->geometry().intersects(icon));
            // Room enough here: each window is exactly as large as its form needs.
            EXPECT_EQ(child->formFitSize(), child->size());
        }
        // Tile puts the windows side by side without overlapping.
        if (arrange == &VarnWMDIClient::tile) {
            EXPECT_FALSE(open[0]->geometry().intersects(open[1]->geometry()));
            EXPECT_FALSE(open[1]->geometry().intersects(open[2]->geometry()));
            savePicture(frame().grab().toImage(), "frame-tiled.png");
        }
    }
}

TEST_F(LookTest, WindowsFitTheirFormsAndTheFormStaysTopLeftWhenTheWindowGrows)
{
    VarnWMDIChild* child = newMortgage();
    QWidget* form = child->widget();
    const QMargins frame = child->contentsMargins();
    EXPECT_EQ(form->minimumSize() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom()), child->size());
    EXPECT_EQ(QPoint(frame.left(), frame.top()), form->pos());

    child->resize(child->size() + QSize(200, 150));
    settle();
    EXPECT_EQ(QPoint(frame.left(), frame.top()), form->pos());
    EXPECT_EQ(form->minimumSize(), form->size());

    // A client area smaller than the form: the window is as large as the area.
    this->frame().resize(420, 300);
    settle();
    VarnWMDIChild* small = newMortgage();
    EXPECT_LE(small->width(), client().viewport()->width());
    EXPECT_LE(small->height(), client().viewport()->height());
}

TEST_F(LookTest, SplashTextsFitBesideTheHouseFrom640x480To1280x1024)
{
    for (const QSize frameSize : {QSize(640, 480), QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)}) {
        SCOPED_TRACE(frameSize.width());
        frame().resize(frameSize);
        settle();
        const QSize picture = client().viewport()->size();
        Logo logo;
        logo.setPause({});
        logo.sizeTo(picture.width(), picture.height());
        RecordingDeviceContext dc;
        logo.drawSplashTexts(dc);
        const double s = logo.scale();
        const int houseLeft = static_cast<int>(20 * s + logo.xOffset());
        const int roofLeft = static_cast<int>(10 * s + logo.xOffset());
        const int houseRight = static_cast<int>(80 * s + logo.xOffset());
        int drawn = 0;
        for (const auto& call : dc.calls) {
            if (call.op != RecordingDeviceContext::Op::DrawText)
                continue;
            ++drawn;
            SCOPED_TRACE(call.text);
            // Measured in the font the text is drawn with.
            RecordingDeviceContext measure;
            const Font font(FontSpec{.height = call.fontHeight, .weight = call.fontWeight, .faceName = call.faceName});
            measure.selectFont(&font);
            EXPECT_LE(measure.textExtent(call.text).cx, call.rect.width());
            EXPECT_GE(call.rect.left, 0);
            EXPECT_LE(call.rect.right, picture.width());
            // Beside the house: the first line also keeps clear of the roof's end.
            EXPECT_TRUE(call.rect.right <= (drawn == 1 ? roofLeft : houseLeft) || call.rect.left >= houseRight);
            EXPECT_EQ(kTransparent, call.backgroundMode);
        }
        EXPECT_EQ(6, drawn);
    }
}

TEST_F(LookTest, PictureOfTheStartUpPictureAt640x480And1280x1024)
{
    for (const QSize frameSize : {QSize(640, 480), QSize(1280, 1024)}) {
        frame().resize(frameSize);
        settle();
        const QSize size = client().viewport()->size();
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            QtDeviceContext dc(painter);
            Logo logo;
            logo.setPause({});
            logo.sizeTo(size.width(), size.height());
            logo.drawWhole(dc);
            logo.drawStep(dc);
            logo.drawSplashTexts(dc);
        }
        // The house and the texts stand whole inside the picture (no ink on its edges) and
        // fill a good part of it; the house's red lines are there.
        QRect ink;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qGray(picture.pixel(x, y)) < 240)
                    ink |= QRect(x, y, 1, 1);
        SCOPED_TRACE(frameSize.width());
        EXPECT_GT(ink.left(), 0);
        EXPECT_GT(ink.top(), 0);
        EXPECT_LT(ink.right(), picture.width() - 1);
        EXPECT_LT(ink.bottom(), picture.height() - 1);
        EXPECT_GT(ink.width(), picture.width() / 2);
        EXPECT_GT(countPixels(picture, picture.rect(), qRgb(255, 0, 0)), 100);
        savePicture(picture, frameSize.width() == 640 ? "splash-640x480.png" : "splash-1280x1024.png");
    }
}

TEST_F(LookTest, AboutBoxOpensCentredOnTheMainWindow)
{
    // A main window inside the screen (the box is kept on the screen).
    const QRect screen = frame().screen()->availableGeometry();
    frame().setGeometry(screen.adjusted(screen.width() / 8, screen.height() / 8, -screen.width() / 16, -screen.height() / 16));
    settle();
    VarnWAboutDlg about(&frame(), ResId::DialogAbout);
    about.show();
    settle();
    const QPoint centre = frame().geometry().center();
    EXPECT_LE((about.geometry().center() - centre).manhattanLength(), 8)
        << about.geometry().x() << "," << about.geometry().y() << " " << about.width() << "x" << about.height()
        << " vs " << frame().geometry().x() << "," << frame().geometry().y() << " " << frame().width() << "x"
        << frame().height();
    about.close();
}

TEST_F(LookTest, EmptyMainWindowSaysHowToBegin)
{
    client().viewport()->repaint();
    settle();
    ASSERT_TRUE(client().splashDone());
    auto* hint = frame().statusBar()->findChild<QLabel*>("beginHint");
    ASSERT_NE(nullptr, hint);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_NE(-1, hint->text().indexOf("Mortgage > New"));
    VarnWMDIChild* child = newMortgage();
    EXPECT_FALSE(hint->isVisible());
    child->close();
    settle();
    EXPECT_TRUE(hint->isVisible());
}

// A menu's hints own the status bar while the menu is open: an item without a hint (Margin)
// shows an empty bar, not the empty main window's hint.
TEST_F(LookTest, BeginHintStaysOutOfTheWayOfMenuHints)
{
    client().viewport()->repaint();
    settle();
    auto* hint = frame().statusBar()->findChild<QLabel*>("beginHint");
    ASSERT_NE(nullptr, hint);
    ASSERT_TRUE(hint->isVisible());
    QMenu* parameter = frame().menuBar()->actions()[3]->menu();
    ASSERT_EQ(QString("&Parameter"), frame().menuBar()->actions()[3]->text());
    parameter->popup(QPoint(0, 0));
    settle();
    QAction* margin = frame().menuAction(CmdId::Margin);
    parameter->setActiveAction(margin);
    emit parameter->hovered(margin);
    settle();
    EXPECT_FALSE(hint->isVisible());
    EXPECT_TRUE(frame().statusBar()->currentMessage().isEmpty());
    QAction* agent = frame().menuAction(CmdId::Agent);
    parameter->setActiveAction(agent);
    emit parameter->hovered(agent);
    EXPECT_FALSE(hint->isVisible());
    parameter->close();
    settle();
    EXPECT_TRUE(hint->isVisible());
}

TEST_F(LookTest, PictureOfTheFrameWithTwoMinimizedWindows)
{
    newMortgage();
    newMortgage()->showMinimized();
    newMortgage()->showMinimized();
    settle();
    // Two tiles side by side on the bottom of the client area, each showing the logo's red
    // house, and the open window clear of them.
    const std::vector<QRect> icons = iconRects();
    ASSERT_EQ(2u, icons.size());
    const QRect area = client().viewport()->rect();
    const QImage shot = client().viewport()->grab().toImage();
    for (const QRect& icon : icons) {
        EXPECT_TRUE(area.contains(icon));
        EXPECT_EQ(area.bottom(), icon.bottom());
        EXPECT_GT(countPixels(shot, icon, qRgb(255, 0, 0)), 30);
    }
    EXPECT_FALSE(icons[0].intersects(icons[1]));
    for (QMdiSubWindow* w : client().subWindowList()) {
        if (w->isMinimized())
            continue;
        for (const QRect& icon : icons)
            EXPECT_FALSE(w->geometry().intersects(icon));
    }
    savePicture(frame().grab().toImage(), "frame-two-icons.png");
}

}  // namespace
