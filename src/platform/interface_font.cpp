/*
 * Registers the font files with Qt on first use and builds the fonts by family name. Both font
 * functions trigger the loading themselves, so callers need no set order among them, but the
 * application object must exist before the first call.
 */
#include "platform/interface_font.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>

namespace platform {

namespace {

// Adds the font files to the application's fonts, once.
bool LoadFontFiles() {
    // The static keeps the first result, so a failed load is not tried again.
    static const bool loaded = [] {
        bool all = true;
        for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationMono-Regular.ttf"}) {
            const QString path = QString::fromLatin1(InterfaceFontDirectory) + '/' + QString::fromLatin1(file);
            // A negative id means failure; the remaining files are still added.
            if (QFontDatabase::addApplicationFont(path) < 0) all = false;
        }
        return all;
    }();
    return loaded;
}

}  // namespace

bool LoadInterfaceFont() {
    const bool loaded = LoadFontFiles();
    QGuiApplication::setFont(InterfaceFont());
    return loaded;
}

QFont InterfaceFont(double points, bool bold) {
    LoadFontFiles();
    QFont f(QString::fromLatin1(InterfaceFamily));
    f.setPointSizeF(points);
    f.setBold(bold);
    // The hint guides Qt's substitute when the family is not found.
    f.setStyleHint(QFont::SansSerif);
    // Whole pixels keep the twip layout's measurements the same on screen and offscreen.
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QFont FixedWidthFont(double points) {
    LoadFontFiles();
    QFont f(QString::fromLatin1(FixedWidthFamily));
    f.setPointSizeF(points);
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    return f;
}

}  // namespace platform
