#pragma once

#include <QIcon>

namespace varnock {

/// The edit commands that carry an icon.
enum class EditIcon { kUndo, kRedo, kCut, kCopy, kPaste, kDelete };

/// The desktop theme's icon for an edit command, or a drawn one where the
/// theme has none (so the menu shows icons on any platform).
QIcon EditActionIcon(EditIcon icon);

}  // namespace varnock
