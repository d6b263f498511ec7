/*
 * Charges first and adds the car only once that succeeds, both within one StoreBatch.
 */
#include "garage/menu/CarPurchase.h"

#include "garage/Garage.h"
#include "garage/StoreBatch.h"
#include "garage/wallet/BankAccount.h"

namespace garage {

bool BuyCar(int carId) {
    StoreBatch batch;
    if (!BankAccount::TryBuyCar(carId)) return false;
    Garage::AddCar(carId);
    return true;
}

}  // namespace garage
