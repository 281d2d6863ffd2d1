#pragma once

#include <string_view>

namespace harvelle {

/// Turns an article that was bought or won into its goods.
class ChineseSuccessfullPayFuctions {
public:
    /// Charges nothing. Throws std::logic_error for an article whose own screen hands out the goods.
    static void onSuccessfullPay(std::string_view id);

    /// Takes the article's price and grants it, as one write; false when the apples do not suffice.
    static bool buy(std::string_view id);
};

} // namespace harvelle
