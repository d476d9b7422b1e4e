/*
 * Reports what a set lost by comparing its columns with those its OMM record produced. LossesOf
 * converts the kept record again and folds the losses found field by field into kinds through
 * Merge; OmmLossTally::Add then takes such results one set at a time and keeps a count and a
 * maximum per kind.
 */
#include "core/omm_losses.h"

#include <algorithm>

#include "core/omm_to_set.h"

namespace quarvo {

std::string_view OmmLossKindName(OmmLossKind kind) {
  switch (kind) {
    case OmmLossKind::kEpoch: return omm::kEpoch;
    case OmmLossKind::kAngles: return "angles";
    case OmmLossKind::kEccentricity: return omm::kEccentricity;
    case OmmLossKind::kMeanMotion: return omm::kMeanMotion;
    case OmmLossKind::kBstar: return omm::kBstar;
    case OmmLossKind::kMeanMotionDdot: return omm::kMeanMotionDdot;
    case OmmLossKind::kMeanMotionDot: return omm::kMeanMotionDot;
    case OmmLossKind::kRevAtEpoch: return omm::kRevAtEpoch;
    case OmmLossKind::kElementSetNo: return omm::kElementSetNo;
  }
  return "";
}

bool OmmLosses::any() const {
  return std::any_of(kinds.begin(), kinds.end(), [](const OmmLoss& loss) { return loss.lost; });
}

void OmmLosses::Merge(OmmLossKind kind, const OmmLoss& loss) {
  OmmLoss& mine = (*this)[kind];
  mine.lost = mine.lost || loss.lost;
  // The angles share one kind, so changes of 0.00002 and 0.00004 degrees leave 0.00004, not their
  // sum.
  mine.change = std::max(mine.change, loss.change);
}

OmmLosses LossesOf(const ElementSet& set) {
  OmmLosses losses;
  if (!set.omm) return losses;
  const OmmRecord& record = *set.omm;
  const OmmConversion conversion = ConvertOmmRecord(record);
  if (!conversion.made) return losses;
  for (const OmmFieldLoss& field_loss : conversion.losses) {
    const LineField field = field_loss.field;
    const std::string_view as_made = FieldOf(field.line == 1 ? record.line1 : record.line2, field);
    // Column text is compared, not numbers, so an edit that leaves the same characters still
    // reports the loss.
    if (set.Field(field) == as_made) losses.Merge(field_loss.kind, field_loss.loss);
  }
  return losses;
}

void OmmLossTally::Add(const OmmLosses& losses) {
  for (std::size_t k = 0; k < kOmmLossKinds; ++k) {
    if (!losses.kinds[k].lost) continue;
    // A set counts once per kind, even when several of its angles lost digits.
    ++sets[k];
    largest[k] = std::max(largest[k], losses.kinds[k].change);
  }
}

bool OmmLossTally::any() const {
  return std::any_of(sets.begin(), sets.end(), [](int count) { return count > 0; });
}

}  // namespace quarvo
