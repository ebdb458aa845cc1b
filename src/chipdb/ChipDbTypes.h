#pragma once

#include <QMetaType>

// Status bits of a peripheral or middleware page, shown as icons in the peripheral tree.
enum IPSTATUS : int {
    IP_NOT_CONFIGURED = 1,
    IP_CONFIGURED = 2,
    IP_ERROR = 4,
};

// Whether every parameter of a page (or of one parameter tab) holds a valid value.
enum IPPARAMSTATUS : int {
    PARAM_VALID = 1,
    PARAM_INVALID = 2,
};

// How a parameter's value text is to be read and written.
enum CURRENTVALUETYPE : int {
    VALUE_NOT_INTEGER = 0,
    VALUE_DECIMAL = 1,
    VALUE_HEXADECIMAL = 2,
};

// The CAN controller kind of a CAN page: classic, nominal phase only, or CAN FD.
enum CAN_TYPE : int {
    CAN_TYPE_CLASSIC = 0,
    CAN_TYPE_NOMINAL = 1,   // an FD-generation controller used with its nominal phase only
    CAN_TYPE_FD = 2,
    // Shorter names the diagrams use.
    CAN_CLASSIC = CAN_TYPE_CLASSIC,
    CAN_NOMINAL_ONLY = CAN_TYPE_NOMINAL,
    CAN_FD = CAN_TYPE_FD,
};

Q_DECLARE_METATYPE(IPSTATUS)
Q_DECLARE_METATYPE(IPPARAMSTATUS)
Q_DECLARE_METATYPE(CURRENTVALUETYPE)
Q_DECLARE_METATYPE(CAN_TYPE)
