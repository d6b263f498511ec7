#pragma once
// Buying a car from the catalogue: the charge and the car in the garage land
// in the player's store together, so a game killed in the middle of it keeps
// both or neither.

namespace garage {

/// Charges the car's price and adds it to the garage; false, with nothing
/// changed, when the wallet is short or the car is not in the catalogue.
bool BuyCar(int carId);

}  // namespace garage
