package com.vantro.tapstack.jvmtest;

/**
 * A stand-in for the app's Play Billing store (com.vantro.tapstack.PlayBillingStore), with the
 * methods the game calls by name. Its calls are recorded with the advert manager's, and Billing's
 * answers are the replies given to StandInAdManager.reply for "start" and "purchase": sent back
 * from a thread of their own, as Billing's callbacks come.
 */
public final class StandInBillingStore {
    public void start(String idsJson) { StandInAdManager.record("start", idsJson); }
    public void purchase(String storeId) { StandInAdManager.record("purchase", storeId); }
    public void consume(String token) { StandInAdManager.record("consume", token); }
}
