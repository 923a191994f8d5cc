#pragma once

namespace Wallkeep::DuruderuzOdov {

/// Reads every formation that a line of "MonsterSpawner.json" or
/// "AbyssChallengeMonsterSpawner.json" names, as a run that plays the line reads it. A host calls
/// it once its content has been checked, so that each formation's cells are said then, whichever
/// lines its runs come to play; a run plays such a formation without the cells said, and counts
/// what was said among its errors (`ContentReferences::OnReadWithMistakes`).
void ReadSpawnerFormations();

} // namespace Wallkeep::DuruderuzOdov
