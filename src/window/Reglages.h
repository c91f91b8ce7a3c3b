// The user's settings of the program, in the user's configuration folder: the questionnaires last opened
// or saved, and the place of the splitter between the panes.
#pragma once

#include <QSettings>

#include <memory>

inline std::unique_ptr<QSettings> Reglages()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Brovanel"), QStringLiteral("Brovanel"));
}
