#pragma once

#include <QList>

class QWidget;

namespace varnock {

/// The widgets of block, itself among them, that Tab stops at, in the
/// order Tab goes through them now.
QList<QWidget*> TabStops(QWidget* block);

/// Makes Tab go through the stops of the blocks in the order given, each
/// block's in the order Tab went through them; returns the last stop, or
/// null when none has one.
QWidget* ChainTabOrder(const QList<QWidget*>& blocks);

}  // namespace varnock
