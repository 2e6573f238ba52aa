/*
 * Declares the function that joins the program to the higher code, without naming the lower one it
 * builds on.
 */
#pragma once
int HigherValue();
