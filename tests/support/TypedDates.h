// What every date field makes of a typed text while the club's year is 2013: a date, or a refusal (a null date).
#pragma once

#include <QDate>

struct TypedDate {
    const char* typed;
    QDate date;
};

inline const TypedDate typedDates[] = {
    // Without the year, the date lies in the club's year.
    {"0103", {2013, 3, 1}},
    {"1.3", {2013, 3, 1}},
    {"01.03.", {2013, 3, 1}},
    // A year of two digits is the latest such year not after the club's.
    {"010313", {2013, 3, 1}},
    {"1.3.13", {2013, 3, 1}},
    {"010312", {2012, 3, 1}},
    {"1.1.14", {1914, 1, 1}},
    {"31.12.75", {1975, 12, 31}},
    // A year of four digits stands as typed.
    {"01072013", {2013, 7, 1}},
    {"01.07.2013", {2013, 7, 1}},
    {"1.3.2012", {2012, 3, 1}},
    {"1.1.1900", {1900, 1, 1}},
    {" 5.6.13 ", {2013, 6, 5}},
    // No date at all.
    {"103", {}},
    {"01031", {}},
    {"0103201", {}},
    {"3102", {}},
    {"2902", {}},
    {"1.13.", {}},
    {"1..3", {}},
    {"1.3.201", {}},
    {"1.3.1", {}},
    {"31.12.1899", {}},
    {"1.3.13.", {}},
    {"1,3", {}},
    {"heute", {}},
};
