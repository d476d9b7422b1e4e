#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/element_set.h"

namespace quarvo {

// The kinds of values that lose digits when an OMM record is put into the two-line columns:
// the epoch rounds to 1E-8 day, the four angles to 4 decimals, the eccentricity to 7 digits,
// the mean motion to 8 decimals, BSTAR and MEAN_MOTION_DDOT to a five-digit mantissa,
// MEAN_MOTION_DOT to 8 decimals, REV_AT_EPOCH keeps its last 5 digits and ELEMENT_SET_NO
// its last 4.
enum class OmmLossKind {
  kEpoch,
  kAngles,
  kEccentricity,
  kMeanMotion,
  kBstar,
  kMeanMotionDdot,
  kMeanMotionDot,
  kRevAtEpoch,
  kElementSetNo,
};
inline constexpr std::size_t kOmmLossKinds = 9;

// The kind as the log names it: "EPOCH", "angles" (INCLINATION, RA_OF_ASC_NODE,
// ARG_OF_PERICENTER, MEAN_ANOMALY), "ECCENTRICITY", "MEAN_MOTION", "BSTAR",
// "MEAN_MOTION_DDOT", "MEAN_MOTION_DOT", "REV_AT_EPOCH", "ELEMENT_SET_NO".
std::string_view OmmLossKindName(OmmLossKind kind);

// What one kind of value lost: whether a digit was dropped, and the size of the change in
// the record's own unit (days for the epoch, degrees for the angles, revolutions a day for
// the mean motion and its derivatives, inverse earth radii for BSTAR, a count for the
// revolution and element set numbers); the largest of the four angles' changes.
struct OmmLoss {
  bool lost = false;
  double change = 0;
};

struct OmmLosses {
  std::array<OmmLoss, kOmmLossKinds> kinds{};

  OmmLoss& operator[](OmmLossKind kind) { return kinds[static_cast<std::size_t>(kind)]; }
  const OmmLoss& operator[](OmmLossKind kind) const { return kinds[static_cast<std::size_t>(kind)]; }
  bool any() const;
  // Adds `loss` to its kind: lost when either lost, the larger change.
  void Merge(OmmLossKind kind, const OmmLoss& loss);
};

// For a set made from an OMM record (ElementSet::omm): which of its values lost digits in
// the two-line columns and by how much. A field that no longer reads as it was made (the
// set was edited since) lost nothing of the record. Nothing for a set read in another form.
OmmLosses LossesOf(const ElementSet& set);

// The losses of the sets a file is written from, for the log: per kind, how many sets lost
// digits and the largest change.
struct OmmLossTally {
  std::array<int, kOmmLossKinds> sets{};
  std::array<double, kOmmLossKinds> largest{};

  void Add(const OmmLosses& losses);
  bool any() const;
  int sets_of(OmmLossKind kind) const { return sets[static_cast<std::size_t>(kind)]; }
  double largest_of(OmmLossKind kind) const { return largest[static_cast<std::size_t>(kind)]; }
};

}  // namespace quarvo
