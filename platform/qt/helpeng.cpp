#include "platform/qt/helpeng.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

#include "platform/qt/screenfit.h"

namespace {
constexpr QSize kHelpSize(560, 480);
WindowHelpBackend* windowBackend()
{
    static WindowHelpBackend backend;
    return &backend;
}
HelpBackend* current = nullptr;
}  // namespace

WindowHelpBackend::~WindowHelpBackend() = default;  // the window belongs to Qt's object tree

QString WindowHelpBackend::locate(const char* file)
{
    const QString name = QString::fromLocal8Bit(file);
    if (QFileInfo::exists(name))
        return QFileInfo(name).absoluteFilePath();
    if (QCoreApplication::instance()) {
        QString beside = QCoreApplication::applicationDirPath() + "/" + name;
        if (QFileInfo::exists(beside))
            return beside;
    }
    return {};
}

QString WindowHelpBackend::anchorFor(HelpCommand command, unsigned long data)
{
    switch (command) {
    case HelpCommand::Contents: return "contents";
    case HelpCommand::HelpOnHelp: return "helponhelp";
    case HelpCommand::Context: return QString("ctx%1").arg(data);
    case HelpCommand::Quit: break;
    }
    return {};
}

bool WindowHelpBackend::request(QWidget* owner, const char* file, HelpCommand command, unsigned long data)
{
    if (command == HelpCommand::Quit) {
        if (window_) {
            window_->close();
            delete window_;
            window_ = nullptr;
            loadedPath_.clear();
        }
        return true;
    }
    const QString path = locate(file);
    if (path.isEmpty())
        return false;
    const QString anchor = anchorFor(command, data);
    if (anchor.isEmpty())
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QString html = QString::fromUtf8(f.readAll());
    if (!html.contains("name=\"" + anchor + "\""))
        return false;
    if (!window_) {
        // A window of its own, not a child of the program's frame, like a separate help
        // program; it stays until the program tells it to quit or the user closes it.
        window_ = new QTextBrowser;
        window_->setAttribute(Qt::WA_DeleteOnClose, false);
        window_->setWindowTitle("Varnholt Help");
        window_->setOpenLinks(true);
        // At the right of the screen, whole and inside its available area.
        const QRect area = availableArea(nullptr, owner);
        keepOnScreen(window_, QPoint(area.right() - kHelpSize.width(), area.top()), kHelpSize, owner);
    }
    if (loadedPath_ != path) {
        window_->setSearchPaths({QFileInfo(path).absolutePath()});
        window_->setHtml(html);
        loadedPath_ = path;
    }
    window_->scrollToAnchor(anchor);
    const bool first = !window_->isVisible();
    window_->show();
    window_->raise();
    window_->activateWindow();
    if (first)
        keepOnScreenWhenFramed(window_, owner);
    return true;
}

bool RecordingHelpBackend::request(QWidget*, const char* file, HelpCommand command, unsigned long data)
{
    requests.push_back({file ? file : "", command, data});
    return answer;
}

HelpBackend* setHelpBackend(HelpBackend* backend)
{
    HelpBackend* previous = current ? current : windowBackend();
    current = backend;
    return previous;
}

bool helpRequest(QWidget* owner, const char* file, HelpCommand command, unsigned long data)
{
    return (current ? current : windowBackend())->request(owner, file, command, data);
}
