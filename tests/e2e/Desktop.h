#pragma once

// What every end-to-end suite needs: a window manager on the virtual display, the real
// program copied with its cues and modules into a folder of its own, xdotool to drive it, and
// the screen to read.
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>

class QWindow;

// Runs xdotool to its end and gives what it printed.
QString xdotool(const QStringList& arguments);

// The screen's pixels in that area.
QImage grab(const QRect& area);

// How many pixels of the image pass the test.
template <typename Test>
int count(const QImage& image, Test test) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

bool blue(QRgb pixel);
bool white(QRgb pixel);
bool green(QRgb pixel);
bool red(QRgb pixel);

class Desktop {
public:
    // Starts the window manager and lays out the program folder; false when either fails.
    bool setUp();
    void tearDown();
    // Copies the program with its modules into another folder, for a timer of its own there;
    // false when a copy fails.
    bool copyProgram(const QString& folder) const;

    // Starts the program in its folder with these settings and arguments and waits for its
    // window; false when no window came.
    bool start(const QByteArray& ini, const QStringList& arguments = {});
    // Starts the program in its folder with no Timer.ini at all, as on a first start.
    bool startWithoutSettings();
    // Starts that executable with those arguments and waits for its window.
    bool launch(const QString& executable, const QStringList& arguments = {});
    // The program's main window, once started.
    QString windowId;
    QProcess program;

    // A window's inner area on the screen (the main window's by default).
    QRect windowGeometry(const QString& window = {});
    // The top-left corner of the window manager's frame around a window.
    QPoint frameTopLeft(const QString& window);
    // The window manager's frame around a window, the window inside it.
    QRect frameGeometry(const QString& window);
    // Whether the window manager keeps the window above ordinary ones.
    bool keptAbove(const QString& window);
    // The first visible window of the program with that title, or empty.
    QString findWindow(const QString& title);
    // Shows a window of the test's own, titled "Cover", at (0, 0) and 480 x 320, activated and
    // raised above the others; gives its id, or empty when it never showed.
    QString cover(QWindow& window);

    void click(const QPoint& at, int button = 1);
    // The program's visible windows.
    QStringList programWindows();
    // Right-clicks there and chooses the entry so many places down by the keyboard; false
    // when the menu did not open or did not close.
    bool chooseFromMenu(const QPoint& at, int downs);
    // The same, choosing by these keys, as xdotool names them ("Down", "Right", "Return").
    bool chooseFromMenu(const QPoint& at, const QStringList& keys);
    // Ends the program by its EXIT button on the compact window at that place; false when
    // it did not end with exit code 0.
    bool exitAt(const QPoint& place);

    // A value of Timer.ini, or "none".
    QString savedKey(const char* key, const char* section = "Settings");
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

private:
    QProcess m_windowManager;
    QTemporaryDir m_folder;
};
