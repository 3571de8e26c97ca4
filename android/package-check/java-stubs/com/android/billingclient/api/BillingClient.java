package com.android.billingclient.api;

import android.app.Activity;
import android.content.Context;

public abstract class BillingClient {
    public static final class BillingResponseCode {
        public static final int OK = 0;
        public static final int USER_CANCELED = 1;
        public static final int ITEM_ALREADY_OWNED = 7;
    }

    public static final class ProductType {
        public static final String INAPP = "inapp";
    }

    public static Builder newBuilder(Context context) { return new Builder(); }

    public abstract void startConnection(BillingClientStateListener listener);
    public abstract BillingResult launchBillingFlow(Activity activity, BillingFlowParams params);
    public abstract void consumeAsync(ConsumeParams params, ConsumeResponseListener listener);
    public abstract void queryProductDetailsAsync(
        QueryProductDetailsParams params, ProductDetailsResponseListener listener);
    public abstract void queryPurchasesAsync(
        QueryPurchasesParams params, PurchasesResponseListener listener);

    public static final class Builder {
        public Builder setListener(PurchasesUpdatedListener listener) { return this; }
        public Builder enablePendingPurchases() { return this; }
        public BillingClient build() { return null; }
    }
}
