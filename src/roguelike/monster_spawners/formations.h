#pragma once

namespace Wallkeep::DuruderuzOdov {

/// Reads every formation that content names, as the runs that play them read them: those of the
/// lines of "MonsterSpawner.json" and "AbyssChallengeMonsterSpawner.json", and, after the chains
/// of "DeadmanMonsterSpawner.json" that their cells name, those of the Deadman levels. A host
/// calls it once its content has been checked, so that each formation's cells are said then,
/// whichever of them its runs come to play; a run plays such a formation without the cells said,
/// and counts what was said among its errors (`ContentReferences::OnReadWithMistakes`).
void ReadFormations();

} // namespace Wallkeep::DuruderuzOdov
