// Each example calculates through the library's exports and prints its results. It raises when one of them fails.
#pragma once

void SteamCycle();
void RefrigerationCycle();
/// These two need an open workbook.
void BoilerCombustion();
void CombinedCycle();
