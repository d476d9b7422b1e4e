#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/element_set.h"

// Element sets as the OMM readers make them: the set with the record it was made from.
namespace quarvo::testing {

// VANGUARD 1 as the catalogues published it in 2020.
inline const std::string kVanguardLine1 = "1 00005U 58002B   20287.20333880 -.00000016  00000-0 -22483-4 0  9998";
inline const std::string kVanguardLine2 = "2 00005  34.2443 225.5254 1845686 162.2516 205.2356 10.84869164218149";

// VANGUARD 1 made from a record of `form` holding `items`, the set as the reader made it.
inline ElementSet VanguardFromRecord(std::vector<OmmRecord::Item> items, OmmForm form = OmmForm::kJson) {
  auto record = std::make_shared<OmmRecord>();
  record->form = form;
  record->Assign(items);
  record->name = "VANGUARD 1";
  record->line1 = kVanguardLine1;
  record->line2 = kVanguardLine2;
  ElementSet set = ElementSet::From("VANGUARD 1", kVanguardLine1, kVanguardLine2);
  set.omm = record;
  return set;
}

}  // namespace quarvo::testing
