/*
 * Declares the lower value for its callers, so its constant can change without recompiling them.
 */
#pragma once
int LowerValue();
