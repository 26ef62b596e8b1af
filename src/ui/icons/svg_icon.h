#pragma once

#include <QIcon>
#include <QString>

namespace vandrel {

// An icon drawn from an SVG file (usually a resource such as ":/icons/exit.svg"). It is rendered
// afresh for every size a widget asks for, so it stays sharp at any scale and on high-density
// screens; greyed and selected forms come from the application style like those of any icon.
// A file that cannot be read gives a null icon.
QIcon SvgIcon(const QString& path);

}  // namespace vandrel
