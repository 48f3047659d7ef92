#pragma once

class QComboBox;

namespace varnock {

/// Fills a zoom list with the items "50 %" to "130 %", "100 %" chosen.
void FillZoomList(QComboBox& list);

/// Shows a view's zoom factor in its zoom list: the item that has it, or
/// the percentage in the list's box when none has (the wheel and fitting
/// zoom freely).
void ShowZoomFactor(QComboBox& list, double factor);

}  // namespace varnock
