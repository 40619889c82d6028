// The network's failures in the player's language, worded by the network window's texts.
#pragma once

#include <string>

#include "net/NetFailure.h"

class FormTexts;
struct Program;

/// The failure as a phrase of the texts (net.htm's English words when the texts lack it).
std::string NetFailureText(const FormTexts& netTexts, const net::Failure& failure);
/// Hosting or joining failed: "the network game cannot be prepared: " and the failure, as the
/// network window says it.
std::string CannotPrepareText(const FormTexts& netTexts, const net::Failure& failure);
/// The network ended a game: "the network game has ended: " and the failure.
std::string GameEndedText(const FormTexts& netTexts, const net::Failure& failure);
/// The same two in the game's language, for the places that have no network window open.
std::string CannotPrepareText(const Program& program, const net::Failure& failure);
std::string GameEndedText(const Program& program, const net::Failure& failure);
