/*
 * Gives the clock pages' widgets their look as ready Qt style sheet text. Setting a sheet on a
 * widget replaces its former one, so each string carries a whole look, not a difference from
 * another. Rules under a selector reach that widget type alone, while bare declarations hold for
 * the widget and its children.
 */
#pragma once

// Style sheets of the clock pages' inputs and radio buttons.
namespace clockstyle {

// The QLineEdit selector keeps the border and padding off the tooltip, which has its own rule.
inline constexpr char InputA[] =
    "QLineEdit{border-style: outset; border-width: 2px; border-color: rgb(0, 176, 240);border-radius:1px;padding:1px "
    "2px;}QToolTip{background-color: rgba(153, 217, 234, 255); color:rgb(60, 60, 60); font-size:12px; border: none; "
    "border-radius:10px; }";
inline constexpr char InputB[] =
    "border-style: outset; border-width: 2px; border-color: rgb(0, 176, 240);border-radius:1px;padding:1px "
    "2px;QToolTip{background-color: rgba(153, 217, 234, 255); color:rgb(60, 60, 60); font-size:12px; border: none; "
    "border-radius:10px; }";
// InputA with a green fill: border and padding are equal, so swapping the two moves no text.
inline constexpr char InputG[] =
    "QLineEdit{background: rgb(152, 251, 152); border-style: outset; border-width: 2px; border-color: rgb(0, 176, "
    "240);border-radius:1px;padding:1px 2px;;}QToolTip{background-color: rgba(153, 217, 234, 255); color:rgb(60, 60, "
    "60); font-size:12px; border: none; border-radius:10px; }";
// InputG's box look as bare declarations, with no tooltip rule.
inline constexpr char InputS[] =
    "background: rgb(152, 251, 152); border-style: outset; border-width: 2px; border-color: rgb(0, 176, "
    "240);border-radius:1px;padding:1px 2px;";
// The white input (a typed value the page cannot take).
inline constexpr char InputW[] =
    "background: rgb(255, 255, 255); border-style: outset; border-width: 2px; border-color: rgb(0, 176, "
    "240);border-radius:1px;padding:1px 2px;";
inline constexpr char ToolTip[] =
    "QToolTip{background-color: rgba(153, 217, 234, 255); color:rgb(60, 60, 60); font-size:12px; border: none; "
    "border-radius:10px; }";
// Unchecked, 10px plus a 1px border on both sides equals the checked 12px, so the circle keeps its
// size when toggled.
inline constexpr char RadioBlue[] =
    "QRadioButton{background-color:rgb(222, 235, 246); spacing: 0px;}QRadioButton::indicator:checked {width:12px; "
    "height:12px; border-radius:6px; background-color:rgb(0, 176, 240);}QRadioButton::indicator:unchecked "
    "{width:10px; height:10px; border-radius:5px; border: 1px solid rgb(0, 176, 240); }";
// Same sizes as RadioBlue, so a swap changes the colour and shifts nothing.
inline constexpr char RadioGray[] =
    "QRadioButton{background-color:rgb(222, 235, 246); spacing: 0px;}QRadioButton::indicator:checked {width:12px; "
    "height:12px; border-radius:6px; background-color:gray;}QRadioButton::indicator:unchecked {width:10px; "
    "height:10px; border-radius:5px; border: 1px solid gray; }";
// The read-only timer multipliers and ratios beside the dividers.
inline constexpr char Ratio[] =
    "border-style: outset; border-width: 1px; border-color: rgb(10, 78, 121);border-radius:2px;padding:1px 2px;;";
// The typed PLL factors.
inline constexpr char Factor[] =
    "border-style: outset; border-width: 1px; border-color: rgb(0, 176, 240);border-radius:1px;padding:1px 2px;;";
// The IN and OUT labels of the crystal pins.
inline constexpr char Pin[] = "color: blue";

} // namespace clockstyle
