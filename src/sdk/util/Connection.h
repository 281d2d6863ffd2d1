#pragma once

namespace harvelle {

/// With the numbers by which the ad server and the analytics know them.
enum class Connection { unknown = -1, mobile = 3, wifi = 4 };

/// The kind of the first active wireless interface. iOS does not tell.
Connection activeConnection();

} // namespace harvelle
