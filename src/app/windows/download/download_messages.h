#pragma once

#include <QString>

namespace varnock {

/// Why a download or the opening of a port failed, for a pupil: what it
/// means in plain words, then the technical reason in brackets ("The robot
/// did not answer in time. Is it switched on, in download mode, and on this
/// port? (GetChar Timeout)"). A reason the table does not know is given as
/// it is, after a general sentence.
QString ExplainDownloadFailure(const QString& reason);

}  // namespace varnock
