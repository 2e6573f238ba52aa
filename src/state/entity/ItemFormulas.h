#pragma once
// The item quality and star formulas, with C linkage. Pure functions of their
// arguments; nothing in the client calls them.
#ifdef __cplusplus
extern "C" {
#endif

// 1.3, 1.7, 2.2, 2.8 for qualities 1 to 4; 1.0 for any other.
float get_item_property_quality_coefficient(int quality);
// 1.15 to 3.0 for stars 1 to 12; 1.0 for any other.
float get_item_property_star_rate(int star);
// base x quality coefficient x star rate in single precision, truncated; a
// star above 12 (read as unsigned, so negative ones too) counts as 12.
int get_item_integral_property(int base, int quality, int star);
// 0.5, 0.6, 1.0, 2.0 for qualities 1 to 4; 0.4 for any other.
float get_item_sell_quality_coefficient(int quality);
// The sell coefficient of the fourth argument, truncated; the others are not read.
int get_item_integral_sell_price(int value, int quality, int star, int sellQuality);
// The star level 0 to 5 of an extra attribute value against its base value.
int get_item_extraproperty_starlevel(int base, int value);

#ifdef __cplusplus
}
#endif
