#pragma once
// The two currencies of the game. Prices in the catalogue name one; the wallet
// keeps a balance of each.

enum class CurrencyType { None = 0, Soft = 1, Hard = 2 };
